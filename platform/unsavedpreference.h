#pragma once

#include "console.h"

#include <QString>

// A preference that did not reach the disk still holds for this run, but is gone at the next launch;
// the user's terminal hears of it, as of every other failure nobody else reports.
inline void reportUnsavedPreference(bool saved, const QString &key)
{
    if (!saved)
        console(QStringLiteral("❌ Failed to save preference: ") + key);
}
