#pragma once

#include "options.h"
#include "timeunits.h"

#include <QtGlobal>

#include <array>

// Amounts for a chosen set of units. A fixed array with presence flags rather than a hash map: the
// time displays rebuild one on every tick, so it must cost no allocation.
class TimeUnitAmounts
{
public:
    constexpr TimeUnitAmounts() = default;

    constexpr bool contains(TimeUnit unit) const { return m_units.contains(unit); }
    // `defaultValue` for a unit that is not held.
    constexpr qint64 value(TimeUnit unit, qint64 defaultValue = 0) const
    {
        return contains(unit) ? m_amounts[index(unit)] : defaultValue;
    }
    constexpr void insert(TimeUnit unit, qint64 amount)
    {
        m_units.insert(unit);
        m_amounts[index(unit)] = amount;
    }
    constexpr void remove(TimeUnit unit)
    {
        m_units.remove(unit);
        m_amounts[index(unit)] = 0;
    }

    // The units held; iterates largest first.
    constexpr TimeUnits units() const { return m_units; }
    constexpr int size() const { return m_units.size(); }
    constexpr bool isEmpty() const { return m_units.isEmpty(); }

    // Amounts of absent units are kept at 0, so comparing the arrays compares only what is held.
    friend constexpr bool operator==(const TimeUnitAmounts &, const TimeUnitAmounts &) = default;

private:
    static constexpr std::size_t index(TimeUnit unit) { return static_cast<std::size_t>(unit); }

    std::array<qint64, 6> m_amounts {};
    TimeUnits m_units;
};
