#pragma once

#include <QString>
#include <QStringView>

// The text rules shared by the title and tag-name checks. Lengths are user-perceived characters
// (extended grapheme clusters); the character classes are tested per Unicode scalar, so a
// supplementary-plane scalar (a surrogate pair in UTF-16) is one scalar, never two halves.

// `text` without Unicode White_Space (blanks, tabs, line breaks, ...) at either end.
QString trimmedText(QStringView text);

// Number of grapheme clusters: a flag, a keycap, a ZWJ family or an accented letter counts once.
qsizetype characterCount(QStringView text);

// True when any grapheme cluster is an emoji: its first scalar has the Emoji property and either lies
// above U+238C or is followed by further scalars in the cluster. Plain digits, "#" and "*" have the
// property too, which is why a lone low scalar does not count while a keycap sequence does.
bool containsEmoji(QStringView text);

// True when `text` is exactly one grapheme cluster and that cluster is an emoji (as above): what the
// emoji picker can give.
bool isSingleEmoji(QStringView text);

// Letters of any script with their combining marks (L*, M*), decimal digits of any script (Nd), and
// blanks within a line (Zs and tab; no line breaks).
bool isLetterDigitOrBlank(char32_t scalar);

// The scalars a title may hold: the above plus . , ! ? - '
bool isAllowedInTitle(char32_t scalar);

// True when every scalar of `text` passes `allowed`. An unpaired surrogate never passes.
bool allScalars(QStringView text, bool (*allowed)(char32_t));

// What the tag-name check lets a user type, and so what the store keeps and a file may bring: letters
// of any script, digits and blanks within the name. A name with blanks at an end, a line break or
// punctuation is refused rather than kept in a form no one could look up again.
bool isStorableTagName(QStringView name);
