#include "countedtext.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

QString countedText(
    const char *context, const TranslatableText &singular, const TranslatableText &plural, qint64 count)
{
    if (count == 1)
        return QCoreApplication::translate(context, singular.source, singular.comment);
    // Plural rules take a non-negative int. Shown amounts are never negative; the rare one beyond an
    // int (seconds over seven decades) takes the form of the largest int.
    const int n = int(std::clamp<qint64>(count, 0, INT_MAX));
    return QCoreApplication::translate(context, plural.source, plural.comment, n);
}
