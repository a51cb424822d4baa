#pragma once

#include <QObject>

class QQuickWindow;

// For the app-level benchmark: with DAYSPARK_FRAME_REPORT set in the environment, the program writes
// one line to standard output for every frame its window puts on screen, "frame <ms since the
// epoch>", and one for every move of the launch state, "state <ms since the epoch>", so that a
// harness can time the first frame of the list and count frames while the app idles. Without the
// variable it does nothing.
class FrameReport : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *environmentVariable = "DAYSPARK_FRAME_REPORT";

    // Follows `window` when the variable is set.
    static void attachIfAsked(QQuickWindow *window);

private slots:
    void reportState();

private:
    using QObject::QObject;
};
