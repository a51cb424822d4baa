#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>

// Which starts of Countdown go through the one-instance guard. A start that writes the user's files
// (the app itself, or an option that changes the store) must not run beside the running app: it hands
// its arguments to it instead. One that only reads or prints runs on its own, whatever else runs.
namespace LaunchGuard {

inline bool needsOneInstance(const QStringList &arguments)
{
    static constexpr std::array readOnly { "--self-test", "--help", "-h", "--help-all", "--version", "-v",
        "--export-ics", "--backup" };
    return std::none_of(arguments.cbegin() + std::min<qsizetype>(1, arguments.size()), arguments.cend(),
        [](const QString &argument) {
            return std::any_of(readOnly.cbegin(), readOnly.cend(), [&](const char *option) {
                const QString name = QLatin1String(option);
                return argument == name || argument.startsWith(name + QLatin1Char('='));
            });
        });
}

} // namespace LaunchGuard
