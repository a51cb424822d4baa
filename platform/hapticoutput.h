#pragma once

#include "feedbackgenerator.h"

// Where a generator's feedback is felt: the phone's vibration motor where the session has a way to
// reach it. The generators keep working without one.
class HapticOutput
{
public:
    virtual ~HapticOutput() = default;
    virtual void give(FeedbackGenerator::Feedback feedback) = 0;
};
