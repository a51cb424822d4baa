#include "titlecleaner.h"

#include "textrules.h"

#include <QTextBoundaryFinder>

namespace {
// The plain form the form accepts for the typographic characters titles from other programs carry.
std::optional<QChar> plainForm(QStringView character)
{
    if (character.size() != 1)
        return std::nullopt;
    switch (character.front().unicode()) {
    case u'\u2018': // ‘ ’ ‚ ‛ ′
    case u'\u2019':
    case u'\u201A':
    case u'\u201B':
    case u'\u2032':
        return QChar(u'\'');
    case u'\u2010': // hyphens, dashes and the minus sign
    case u'\u2011':
    case u'\u2012':
    case u'\u2013':
    case u'\u2014':
    case u'\u2212':
        return QChar(u'-');
    default:
        return std::nullopt;
    }
}
} // namespace

CleanedTitle cleanTitle(const QString &title, const QString &fallback, int minLength, int maxLength)
{
    CleanedTitle result;
    QString text;
    text.reserve(title.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, title);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; start = end, end = finder.toNextBoundary()) {
        const QStringView character = QStringView(title).sliced(start, end - start);
        if (containsEmoji(character)) {
            if (result.emoji.isEmpty())
                result.emoji = character.toString();
            result.charactersChanged = true;
            text.append(u' ');
        } else if (const auto plain = plainForm(character)) {
            text.append(*plain);
            result.charactersChanged = true;
        } else if (character == u"\u2026") {
            text.append(QStringLiteral("..."));
            result.charactersChanged = true;
        } else if (allScalars(character, isAllowedInTitle)) {
            text.append(character);
        } else {
            // A line break, a tab, a bracket, a colon, a slash: a blank keeps the words apart.
            result.charactersChanged = true;
            text.append(u' ');
        }
    }
    // Blanks run together where characters were left out; the form trims the ends anyway.
    QString collapsed;
    collapsed.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        const bool blank = c.isSpace();
        if (blank && (collapsed.isEmpty() || collapsed.back() == u' '))
            continue;
        collapsed.append(blank ? QChar(u' ') : c);
    }
    collapsed = trimmedText(collapsed);

    if (characterCount(collapsed) > maxLength) {
        QTextBoundaryFinder cut(QTextBoundaryFinder::Grapheme, collapsed);
        for (int count = 0; count < maxLength; ++count)
            cut.toNextBoundary();
        collapsed = trimmedText(QStringView(collapsed).left(cut.position()));
        result.shortened = true;
    }
    if (characterCount(collapsed) < minLength) {
        collapsed = fallback;
        result.replaced = true;
    }
    result.title = collapsed;
    return result;
}
