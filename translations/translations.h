#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// Where catalogues are looked for, first match wins: the installed ones beside the program
// (<prefix>/share/dayspark/translations, found from the program's own folder so that a prefix can
// move), then the ones built into the program, which serve the build tree and any copy of the
// program alone.
QStringList translationFolders();

// Installs on `app` the catalogue of the first language of `locale` that has one, in the first of
// `folders` holding it, so that every text the programs show reads in that language. Returns the
// installed translator (owned by `app`), or nullptr when no catalogue matches: the English texts are
// the keys and need none.
QTranslator *installTranslations(QCoreApplication &app, const QLocale &locale = QLocale(),
    const QStringList &folders = translationFolders());
