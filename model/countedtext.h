#pragma once

#include <QString>
#include <QtGlobal>

// A text marked for translation with its translator's comment, kept in a table and looked up later.
struct TranslatableText
{
    const char *source;
    const char *comment;
};

// The text that follows a count, in the user's language. Exactly one takes `singular`; every other
// count takes `plural`, looked up with the count, so that a language with more plural forms than
// English (or other words for zero) still finds its own.
QString countedText(
    const char *context, const TranslatableText &singular, const TranslatableText &plural, qint64 count);
