/*
 * Keeps a set of time units as one byte, one bit per unit, where the bit index is the unit's
 * numeric value. insert and the constructors set bits. The iterator walks bit indices 0 to 5
 * upward, so it yields units in their numeric order. Equality and qHash both look only at the
 * byte, so equal sets hash alike.
 */
#pragma once

#include "options.h"

#include <QList>

#include <cstdint>
#include <initializer_list>

// A set of time units. Iteration always runs largest unit first, which is the order every display
// and every calendar computation needs, so callers never sort.
class TimeUnits
{
public:
    constexpr TimeUnits() = default;
    constexpr TimeUnits(std::initializer_list<TimeUnit> units)
    {
        for (TimeUnit unit : units)
            insert(unit);
    }

    static constexpr TimeUnits all()
    {
        return { TimeUnit::years, TimeUnit::months, TimeUnit::days, TimeUnit::hours, TimeUnit::minutes,
            TimeUnit::seconds };
    }

    constexpr void insert(TimeUnit unit) { m_bits |= bit(unit); }
    // The cast keeps the complement within one byte; without it, ~ widens to int.
    constexpr void remove(TimeUnit unit) { m_bits &= std::uint8_t(~bit(unit)); }
    constexpr bool contains(TimeUnit unit) const { return m_bits & bit(unit); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    // Counts the set bits, for example three for years, days and seconds.
    constexpr int size() const { return __builtin_popcount(m_bits); }

    // Largest first.
    QList<TimeUnit> toList() const;

    class const_iterator
    {
    public:
        constexpr const_iterator(std::uint8_t bits, int index)
            : m_bits(bits)
            , m_index(index)
        {
            skip();
        }
        constexpr TimeUnit operator*() const { return static_cast<TimeUnit>(m_index); }
        constexpr const_iterator &operator++()
        {
            ++m_index;
            skip();
            return *this;
        }
        // Only the index is compared. Every walk ends at index 6, so an empty set's begin equals
        // end at once and the loop runs zero times.
        constexpr bool operator==(const const_iterator &other) const { return m_index == other.m_index; }

    private:
        constexpr void skip()
        {
            // Moves past bits that are not set. It stops at index 6, which is one past the last
            // unit.
            while (m_index < 6 && !(m_bits & (1u << m_index)))
                ++m_index;
        }
        std::uint8_t m_bits;
        int m_index;
    };
    constexpr const_iterator begin() const { return { m_bits, 0 }; }
    constexpr const_iterator end() const { return { m_bits, 6 }; }

    constexpr std::uint8_t bits() const { return m_bits; }
    friend constexpr bool operator==(TimeUnits, TimeUnits) = default;

private:
    static constexpr std::uint8_t bit(TimeUnit unit) { return std::uint8_t(1u << static_cast<int>(unit)); }
    std::uint8_t m_bits = 0;
};

inline size_t qHash(TimeUnits units, size_t seed = 0)
{
    return ::qHash(units.bits(), seed);
}
