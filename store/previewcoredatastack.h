#pragma once

#include "coredatastack.h"

// A store stack whose store lives in memory only: previews draw with it and nothing reaches the disk.
class PreviewCoreDataStack final : public CoreDataStack
{
public:
    PreviewCoreDataStack();

protected:
    QString loadFailurePrefix() const override;
};
