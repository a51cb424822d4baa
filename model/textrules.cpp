#include "textrules.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <memory>

namespace {

// Reads the scalar at `index` and moves past it; an unpaired surrogate comes back as itself.
char32_t nextScalar(QStringView text, qsizetype &index)
{
    char32_t scalar;
    U16_NEXT(text.utf16(), index, text.size(), scalar);
    return scalar;
}

char32_t previousScalar(QStringView text, qsizetype &index)
{
    char32_t scalar;
    U16_PREV(text.utf16(), 0, index, scalar);
    return scalar;
}

// Creating a break iterator loads the rules, so each thread keeps one and points it at new text.
// The iterator reads `text` in place: the text must stay alive while the iterator walks it.
icu::BreakIterator &characterBreaks(QStringView text)
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !created)
            qFatal("Cannot create a character break iterator: %s", u_errorName(status));
        return created;
    }();
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUChars(&utext, reinterpret_cast<const UChar *>(text.utf16()), int64_t(text.size()), &status);
    // The iterator takes a shallow clone of `utext`, which still points at the characters of `text`.
    iterator->setText(&utext, status);
    utext_close(&utext);
    if (U_FAILURE(status))
        qFatal("Cannot walk a text by characters: %s", u_errorName(status));
    return *iterator;
}

// Calls `visit(start, end)` for each grapheme cluster of `text`; stops early when it returns false.
template <typename Visit> void forEachCharacter(QStringView text, Visit visit)
{
    if (text.isEmpty())
        return;
    icu::BreakIterator &breaks = characterBreaks(text);
    int32_t start = breaks.first();
    for (int32_t end = breaks.next(); end != icu::BreakIterator::DONE; start = end, end = breaks.next()) {
        if (!visit(qsizetype(start), qsizetype(end)))
            return;
    }
}

} // namespace

QString trimmedText(QStringView text)
{
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype next = begin;
        if (!u_isUWhiteSpace(UChar32(nextScalar(text, next))))
            break;
        begin = next;
    }
    qsizetype end = text.size();
    while (end > begin) {
        qsizetype previous = end;
        if (!u_isUWhiteSpace(UChar32(previousScalar(text, previous))))
            break;
        end = previous;
    }
    return text.sliced(begin, end - begin).toString();
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    forEachCharacter(text, [&count](qsizetype, qsizetype) {
        ++count;
        return true;
    });
    return count;
}

bool containsEmoji(QStringView text)
{
    bool found = false;
    forEachCharacter(text, [&](qsizetype start, qsizetype end) {
        qsizetype index = start;
        const char32_t first = nextScalar(text, index);
        const bool moreScalars = index < end;
        found = u_hasBinaryProperty(UChar32(first), UCHAR_EMOJI) && (first > 0x238C || moreScalars);
        return !found;
    });
    return found;
}

bool isSingleEmoji(QStringView text)
{
    return !text.isEmpty() && characterCount(text) == 1 && containsEmoji(text);
}

bool isLetterDigitOrBlank(char32_t scalar)
{
    if (scalar == U'\t')
        return true;
    const uint32_t mask = U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK | U_GC_ZS_MASK;
    return (U_GET_GC_MASK(UChar32(scalar)) & mask) != 0;
}

bool isAllowedInTitle(char32_t scalar)
{
    switch (scalar) {
    case U'.':
    case U',':
    case U'!':
    case U'?':
    case U'-':
    case U'\'':
        return true;
    default:
        return isLetterDigitOrBlank(scalar);
    }
}

bool allScalars(QStringView text, bool (*allowed)(char32_t))
{
    for (qsizetype index = 0; index < text.size();) {
        if (!allowed(nextScalar(text, index)))
            return false;
    }
    return true;
}

bool isStorableTagName(QStringView name)
{
    return !name.isEmpty() && trimmedText(name) == name && allScalars(name, isLetterDigitOrBlank);
}
