#pragma once

#include <QString>

// Turns a title written elsewhere (another calendar, an older backup) into one the add and edit form
// accepts unchanged: typographic quotes and dashes become their plain forms, emoji move out (the first
// one is offered as the event's emoji), other characters the form refuses become blanks, blanks are
// collapsed, and the result is cut to the form's length. A title left shorter than the form allows
// is replaced by `fallback`.
struct CleanedTitle
{
    QString title;
    // The first emoji the title held; empty when none.
    QString emoji;
    bool charactersChanged = false; // characters replaced or left out
    bool shortened = false;
    bool replaced = false; // too short or empty after cleaning: `fallback` stands in

    bool changed() const { return charactersChanged || shortened || replaced; }
};

CleanedTitle cleanTitle(const QString &title, const QString &fallback, int minLength = 2, int maxLength = 50);
