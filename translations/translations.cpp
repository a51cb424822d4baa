/*
 * Finds and installs the program's translation catalogue: installed folders are tried before the
 * built-in resources, and the first folder that loads a catalogue for the locale wins.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

QStringList translationFolders()
{
    return { QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral(DAYSPARK_INSTALLED_TRANSLATIONS))),
        QStringLiteral(":/i18n") };
}

QTranslator *installTranslations(QCoreApplication &app, const QLocale &locale, const QStringList &folders)
{
    auto *translator = new QTranslator(&app);
    for (const QString &folder : folders) {
        // Tries each of the locale's languages in turn ("de_AT", then "de") before the next folder.
        if (translator->load(locale, QStringLiteral("dayspark"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
    }
    // Freed here because it was never installed; otherwise it would stay on as an unused child of
    // app.
    delete translator;
    return nullptr;
}
