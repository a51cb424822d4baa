#pragma once

#include "calendar.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// The date under a widget's phrase: "Today" on the current day of `calendar`, "Tomorrow" on the next,
// otherwise the medium date without a time in `locale` ("Mar 5, 2026"). Takes now, since the label
// changes at midnight.
QString widgetDateLabel(
    const QDateTime &date, const QDateTime &now, const Calendar &calendar, const QLocale &locale = QLocale());
