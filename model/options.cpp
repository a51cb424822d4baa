#include "options.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace {
struct Message
{
    const char *source;
    const char *comment;
};

// The labels after a count. Exactly one takes the singular text; every other count takes the plural
// text, looked up with the count, so that a language with more plural forms than English (or other
// words for zero) still finds its own. They have a context of their own, apart from the option
// labels of the same English texts ("Days"): a catalogue that leaves an option label untranslated,
// as the English one does, would otherwise answer it with the plural message's first form.
constexpr std::array<Message, 6> singularLabels { {
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Year", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Month", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Day", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Hour", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Minute", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Second", "after a count of one"),
} };
constexpr std::array<Message, 6> pluralLabels { {
    QT_TRANSLATE_N_NOOP3("TimeUnitAfterCount", "Years", "after a count other than one"),
    QT_TRANSLATE_N_NOOP3("TimeUnitAfterCount", "Months", "after a count other than one"),
    QT_TRANSLATE_N_NOOP3("TimeUnitAfterCount", "Days", "after a count other than one"),
    QT_TRANSLATE_N_NOOP3("TimeUnitAfterCount", "Hours", "after a count other than one"),
    QT_TRANSLATE_N_NOOP3("TimeUnitAfterCount", "Minutes", "after a count other than one"),
    QT_TRANSLATE_N_NOOP3("TimeUnitAfterCount", "Seconds", "after a count other than one"),
} };
} // namespace

QString translatedLabel(const char *context, const char *english)
{
    return QCoreApplication::translate(context, english);
}

QString label(TimeUnit unit, qint64 count)
{
    const auto index = static_cast<std::size_t>(unit);
    if (count == 1)
        return QCoreApplication::translate(
            "TimeUnitAfterCount", singularLabels[index].source, singularLabels[index].comment);
    // Plural rules take a non-negative int. Shown amounts are never negative; the rare one beyond an
    // int (seconds over seven decades) takes the form of the largest int.
    const int n = int(std::clamp<qint64>(count, 0, INT_MAX));
    return QCoreApplication::translate(
        "TimeUnitAfterCount", pluralLabels[index].source, pluralLabels[index].comment, n);
}
