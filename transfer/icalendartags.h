#pragma once

#include "tag.h"

#include <QString>

// Tag names in CATEGORIES. A system tag goes out under one name whatever the device's language
// ("Birthdays"), so that a file written on a German device and read on an English one still finds
// the system tag; a category is mapped back by that name or by the system tag's name in the reader's
// language or in any language the app ships (earlier versions wrote the writer's language).
namespace ICalendarTags {
QString categoryName(const Tag &tag);
// The stored tag name a category stands for: a system tag's stored name, or the category in lower
// case.
QString storedNameFor(const QString &category);
} // namespace ICalendarTags
