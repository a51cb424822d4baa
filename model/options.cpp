#include "options.h"

namespace {
constexpr std::array<std::string_view, 6> singularLabels { "Year", "Month", "Day", "Hour", "Minute",
    "Second" };
}

QString label(TimeUnit unit, qint64 count)
{
    if (count != 1)
        return rawValue(unit);
    const std::string_view singular = singularLabels[static_cast<std::size_t>(unit)];
    return QString::fromUtf8(singular.data(), qsizetype(singular.size()));
}
