#pragma once

#include <QString>

#include <optional>

// The folder that the app and Dialface share: $XDG_DATA_HOME/<group id>, created private (0700) on
// first use.
class AppGroup
{
public:
    static constexpr const char *identifier = "group.app.dayspark.appgroup";

    // No value when there is no data folder to put it in or it cannot be created.
    static std::optional<QString> containerPath(const QString &groupId);
};
