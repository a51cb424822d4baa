#pragma once

#include "selecteventintent.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class UserDefaults;

// One widget on the desktop: its configuration and where its window was left.
struct HostedWidget
{
    QString key; // stable while the widget exists
    SelectEventIntent configuration;
    std::optional<QPoint> position;

    friend bool operator==(const HostedWidget &, const HostedWidget &) = default;
};

// The widgets Dialface shows, kept in its own preferences suite. Unreadable entries are dropped one
// by one; a suite without a legible widget starts as the first time did, with one widget.
class WidgetHostSettings
{
public:
    static constexpr const char *widgetsKey = "widgets";

    explicit WidgetHostSettings(UserDefaults &defaults);

    QList<HostedWidget> widgets() const;
    void save(const QList<HostedWidget> &widgets);

private:
    UserDefaults &m_defaults;
};
