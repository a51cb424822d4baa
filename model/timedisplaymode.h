#pragma once

#include "timeunits.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Which time units an event shows: a fixed selection, or chosen by the display as the event nears.
class TimeDisplayMode
{
public:
    static TimeDisplayMode dynamic() { return TimeDisplayMode(); }
    static TimeDisplayMode custom(TimeUnits selectedUnits) { return TimeDisplayMode(selectedUnits); }

    bool isDynamic() const { return !m_custom; }
    bool isCustom() const { return m_custom; }
    // Empty for the dynamic mode.
    TimeUnits selectedUnits() const { return m_selectedUnits; }

    QString shortLabel() const;
    QString summary() const;

    // The stored form: {"type":"dynamic"} or {"type":"custom","selectedUnits":["Days",...]}.
    QByteArray toJson() const;
    // No value when "type" is missing or not text, or a custom mode lists something that is no unit.
    // An unknown "type" reads as dynamic, so data written by a newer version still opens.
    static std::optional<TimeDisplayMode> fromJson(const QByteArray &json);

    friend bool operator==(const TimeDisplayMode &, const TimeDisplayMode &) = default;

private:
    TimeDisplayMode() = default;
    explicit TimeDisplayMode(TimeUnits units)
        : m_custom(true)
        , m_selectedUnits(units)
    {
    }

    bool m_custom = false;
    TimeUnits m_selectedUnits;
};

size_t qHash(const TimeDisplayMode &mode, size_t seed = 0);
