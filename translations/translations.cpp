#include "translations.h"

#include <QCoreApplication>
#include <QTranslator>

QTranslator *installTranslations(QCoreApplication &app, const QLocale &locale)
{
    auto *translator = new QTranslator(&app);
    // Tries each of the locale's languages in turn ("de_AT", then "de") before giving up.
    if (!translator->load(
            locale, QStringLiteral("dayspark"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}
