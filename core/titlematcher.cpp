/*
 * Matches titles against a search text by comparing their NFC-composed, case-folded forms. The
 * constructor folds the search text once and decides whether the ASCII shortcut applies. matches
 * then either uses Qt's case-insensitive search on an ASCII title, or folds the title with ICU and
 * searches the folded form.
 */
#include "titlematcher.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace {
bool isAscii(const QString &text)
{
    // Works on UTF-16 units; an empty text counts as ASCII.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}
} // namespace

TitleMatcher::TitleMatcher(const QString &searchText, const QLocale &locale)
    : m_turkic(locale.language() == QLocale::Turkish || locale.language() == QLocale::Azerbaijani)
{
    m_folded = fold(searchText, m_turkic);
    m_asciiNeedle = !m_turkic && isAscii(m_folded);
}

bool TitleMatcher::matches(const QString &title) const
{
    if (m_asciiNeedle && isAscii(title))
        return title.contains(m_folded, Qt::CaseInsensitive);
    // Each call folds the title anew, since only the needle is cached.
    return fold(title, m_turkic).contains(m_folded);
}

QString TitleMatcher::fold(const QString &text, bool turkic)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    const uint32_t options = turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    // Full folding can grow a text (ß becomes ss), at most threefold per unit.
    QString folded(composed.size() * 3 + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strFoldCase(reinterpret_cast<UChar *>(folded.data()), int32_t(folded.size()),
        reinterpret_cast<const UChar *>(composed.utf16()), int32_t(composed.size()), options, &status);
    // On an ICU failure, Qt's own folding of the composed text is used, and the turkic flag plays
    // no part there.
    if (U_FAILURE(status))
        return composed.toCaseFolded();
    // length is the folded size ICU reported, which is shorter than the buffer.
    folded.truncate(length);
    return folded;
}
