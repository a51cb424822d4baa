#pragma once

#include <QStringList>

#include <functional>
#include <optional>

// Dialface's command line: `--timeline`, `--phrase` and `--render` answer and exit; without them the
// widgets run. Parsing and answering live here so that main() stays thin.
class DialfaceCommandLine
{
public:
    enum class Mode { host, timeline, phrase, render, selfTest, help, version };

    // Which application the arguments need, read before one exists: the text answers need no GUI.
    static Mode modeOf(const QStringList &arguments);

    // Runs a text or render answer inside the application already made; the process's exit code.
    // Bad arguments, and options that conflict or mean nothing where they stand, print a message and
    // give 2. Qt's own options (-platform, -reverse, ...) are left to Qt.
    static int answer(Mode mode);
};
