#pragma once

#include <QString>

// Asks the widget host to rebuild every widget timeline. The host watches a change token in the shared
// container: a counter that every reload request moves on. Watch the folder rather than the file: the
// token is replaced by a rename, which ends a watch on the old file.
class WidgetCenter
{
public:
    static constexpr const char *tokenFileName = "widget-timelines.token";

    explicit WidgetCenter(QString containerPath);

    // Returns false (after a console line) when the token could not be written; callers rely on nothing
    // but the request being made, so most can ignore it.
    bool reloadAllTimelines();

    // The token's current value, 0 when there is none or it cannot be read. The host compares it with
    // the one it last drew for.
    quint64 currentToken() const;
    QString tokenPath() const;

private:
    QString m_containerPath;
};
