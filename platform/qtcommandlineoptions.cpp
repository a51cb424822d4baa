#include "qtcommandlineoptions.h"

namespace {
// Taken with the argument after them. The last six are the X11 plugin's, which the other plugins leave
// alone; a program that ran on X11 yesterday and on Wayland today keeps its launcher's command line.
const QStringList withValue { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowtitle"), QStringLiteral("qwindowicon"), QStringLiteral("session"),
    QStringLiteral("style"), QStringLiteral("qmljsdebugger"), QStringLiteral("display"),
    QStringLiteral("geometry"), QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("icon"),
    QStringLiteral("visual") };
// Taken alone.
const QStringList switches { QStringLiteral("reverse"), QStringLiteral("testability"),
    QStringLiteral("nograb"), QStringLiteral("dograb") };
// Taken in the form -name=value as well.
const QStringList joinedValue { QStringLiteral("style"), QStringLiteral("qmljsdebugger") };

// "-name" or "--name" without its dashes; empty for anything else.
QString bareName(const QString &argument)
{
    if (argument.startsWith(QLatin1String("--")))
        return argument.sliced(2);
    if (argument.startsWith(QLatin1Char('-')))
        return argument.sliced(1);
    return {};
}
} // namespace

namespace QtCommandLineOptions {

QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString name = i == 0 ? QString() : bareName(argument);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (switches.contains(name)) {
            continue;
        } else if (withValue.contains(name)) {
            ++i; // its value, if there is one: Qt takes the option alone at the end too
        } else if (equals > 0 && joinedValue.contains(name.first(equals))) {
            continue;
        } else {
            kept.append(argument);
        }
    }
    return kept;
}

} // namespace QtCommandLineOptions
