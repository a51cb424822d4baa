/*
 * Maps the three system tag kinds to their stored and translated names, and works out what a tag
 * shows. Any name that matches a stored system name in any letter case shows as that system tag's
 * translated name. Every other name is shown capitalised word by word.
 */
#include "tag.h"

#include <QCoreApplication>

namespace {
// Both arrays are indexed by the enum's numeric value, so their entries must follow the order of
// SystemTagKind.
constexpr std::array<const char *, 3> storedNames { "uncategorized", "birthdays", "anniversaries" };
constexpr std::array<const char *, 3> displayNames { QT_TRANSLATE_NOOP("SystemTagKind", "Uncategorized"),
    QT_TRANSLATE_NOOP("SystemTagKind", "Birthdays"), QT_TRANSLATE_NOOP("SystemTagKind", "Anniversaries") };

// First letter of each word upper-case, the rest lower-case; white space is kept as it stands.
QString capitalisedWords(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool atWordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a further unit is read as a pair. An unpaired one at the
        // end is read alone, so width becomes 1 and the loop's extra step, i += width - 1, adds
        // nothing.
        const char32_t scalar = text.at(i).isHighSurrogate() && i + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
            : text.at(i).unicode();
        const qsizetype width = QChar::requiresSurrogates(scalar) ? 2 : 1;
        const QString piece = text.mid(i, width);
        if (QChar::isSpace(scalar)) {
            result += piece;
            atWordStart = true;
        } else {
            result += atWordStart ? piece.toUpper() : piece.toLower();
            atWordStart = false;
        }
        i += width - 1;
    }
    return result;
}
} // namespace

QString storedName(SystemTagKind kind)
{
    return QString::fromLatin1(storedNames[static_cast<std::size_t>(kind)]);
}

QString displayName(SystemTagKind kind)
{
    return QCoreApplication::translate("SystemTagKind", displayNames[static_cast<std::size_t>(kind)]);
}

QString Tag::displayName() const
{
    const QString lowered = name.toLower();
    // For example, "BIRTHDAYS" lowers to "birthdays" and shows the translated "Birthdays", while
    // "mY tAG" becomes "My Tag".
    for (SystemTagKind kind : allSystemTagKinds) {
        if (storedName(kind) == lowered)
            return ::displayName(kind);
    }
    return capitalisedWords(name);
}

size_t qHash(const Tag &tag, size_t seed)
{
    // Hashes every field that the defaulted operator== compares, so equal tags get equal hashes.
    return qHashMulti(seed, tag.id, tag.name, tag.isSystemTag, tag.createdDate, tag.lastModified);
}
