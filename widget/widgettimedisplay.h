#pragma once

#include <QString>

// A widget's one-phrase time text ("3 Days left", "since 1 Year", "Event Started!") and the two
// flags the widget timeline chooses and refreshes by.
struct WidgetTimeDisplay
{
    // The event is over, or a count-up event has only just begun.
    bool isCompleted = false;
    // A count-down event began at most an hour ago.
    bool isStarted = false;
    // Already in the user's language.
    QString displayText;

    friend bool operator==(const WidgetTimeDisplay &, const WidgetTimeDisplay &) = default;
};
