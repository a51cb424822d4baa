#pragma once

#include <QLocale>
#include <QString>

// Finds a search text in titles with letter case ignored: both sides are compared in their composed
// (NFC), case-folded forms, with the Turkic rules for i and ı where the locale asks for them. Built
// once per search so that a long list costs one pass over each title.
class TitleMatcher
{
public:
    TitleMatcher(const QString &searchText, const QLocale &locale);

    bool matches(const QString &title) const;

    // The composed, case-folded form of a text.
    static QString fold(const QString &text, bool turkic);

private:
    QString m_folded;
    bool m_turkic = false;
    // An ASCII title can only contain an ASCII needle; outside the Turkic rules its folded form is its
    // ASCII lower case, so Qt's own case-insensitive search gives the same answer without a copy.
    bool m_asciiNeedle = false;
};
