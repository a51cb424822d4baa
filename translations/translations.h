#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

// Installs on `app` the built-in catalogue of the first language of `locale` that has one, so that
// every text the programs show reads in that language. Returns the installed translator (owned by
// `app`), or nullptr when no catalogue matches: the English texts are the keys and need none.
QTranslator *installTranslations(QCoreApplication &app, const QLocale &locale = QLocale());
