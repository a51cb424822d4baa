/*
 * ValidationError is an immutable value that pairs a Kind with an integer limit. The named static
 * factories decide which kinds carry a limit and which get 0. Callers read kind() to place a
 * finding and message() for its text, and they compare findings with the defaulted equality.
 */
#pragma once

#include <QString>

// One finding of the event or tag checks. A plain value returned in lists, never thrown.
class ValidationError
{
public:
    // Adding an enumerator means adding a case to message() and to validationField(), because both
    // switches list every kind by name.
    enum class Kind {
        titleTooShort,
        titleTooLong,
        dateTooFarInFuture,
        tagTooShort,
        tagTooLong,
        emptyTitle,
        titleContainsEmoji,
        titleContainsSpecialCharacters,
        invalidDate,
        emptyEmoji,
        emptyTag,
        tagContainsSpecialCharacters,
        duplicateTag,
    };

    static ValidationError titleTooShort(int minLength) { return { Kind::titleTooShort, minLength }; }
    static ValidationError titleTooLong(int maxLength) { return { Kind::titleTooLong, maxLength }; }
    static ValidationError dateTooFarInFuture(int years) { return { Kind::dateTooFarInFuture, years }; }
    static ValidationError tagTooShort(int minLength) { return { Kind::tagTooShort, minLength }; }
    static ValidationError tagTooLong(int maxLength) { return { Kind::tagTooLong, maxLength }; }
    static ValidationError emptyTitle() { return { Kind::emptyTitle, 0 }; }
    static ValidationError titleContainsEmoji() { return { Kind::titleContainsEmoji, 0 }; }
    static ValidationError titleContainsSpecialCharacters()
    {
        return { Kind::titleContainsSpecialCharacters, 0 };
    }
    static ValidationError invalidDate() { return { Kind::invalidDate, 0 }; }
    static ValidationError emptyEmoji() { return { Kind::emptyEmoji, 0 }; }
    static ValidationError emptyTag() { return { Kind::emptyTag, 0 }; }
    static ValidationError tagContainsSpecialCharacters()
    {
        return { Kind::tagContainsSpecialCharacters, 0 };
    }
    static ValidationError duplicateTag() { return { Kind::duplicateTag, 0 }; }

    Kind kind() const { return m_kind; }
    // The limit a length or date finding carries; 0 for the kinds that carry none.
    int number() const { return m_number; }
    // What the user sees under the field; never empty.
    QString message() const;

    // Two findings are equal only when both kind and number match, so titleTooShort(3) differs
    // from titleTooShort(5).
    friend bool operator==(const ValidationError &, const ValidationError &) = default;

private:
    // Private, so every instance comes from one of the factories above.
    ValidationError(Kind kind, int number)
        : m_kind(kind)
        , m_number(number)
    {
    }

    Kind m_kind;
    int m_number;
};
