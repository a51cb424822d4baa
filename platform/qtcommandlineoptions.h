#pragma once

#include <QStringList>

// The options that belong to Qt rather than to a program: QGuiApplication and its platform plugins take
// them out of argv (-platform offscreen, -reverse, -session ID, --qwindowgeometry WxH, -style NAME...).
// A program reads its own options from what is left. Where no QGuiApplication has taken them (a start
// that first decides whether it needs a display at all, or one that runs without), they are left out
// here in the same way, so that the same command line means the same thing with and without a window.
namespace QtCommandLineOptions {

// `arguments` (the program's name first) without Qt's options and their values, as Qt takes them: with
// one or two dashes, wherever they stand (after "--" too); a value follows as the next argument, or
// after "=" for -style and -qmljsdebugger.
QStringList withoutQtOptions(const QStringList &arguments);

} // namespace QtCommandLineOptions
