#include "options.h"

#include "countedtext.h"

#include <QCoreApplication>

namespace {
// The labels after a count. They have a context of their own, apart from the option
// labels of the same English texts ("Days"): a catalogue that leaves an option label untranslated,
// as the English one does, would otherwise answer it with the plural message's first form.
constexpr std::array<TranslatableText, 6> singularLabels { {
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Year", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Month", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Day", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Hour", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Minute", "after a count of one"),
    QT_TRANSLATE_NOOP3("TimeUnitAfterCount", "Second", "after a count of one"),
} };
constexpr std::array<TranslatableText, 6> pluralLabels { {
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
    return countedText("TimeUnitAfterCount", singularLabels[index], pluralLabels[index], count);
}
