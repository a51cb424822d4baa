/*
 * Holds the fixed list of onboarding pages and translates each title when asked, so a language
 * installed after the list was built still shows.
 */
#include "onboardingpage.h"

#include <QCoreApplication>

QString OnboardingPage::title() const
{
    // The context must match the QT_TRANSLATE_NOOP context below, or the lookup misses and the
    // English text comes back.
    return QCoreApplication::translate("OnboardingPage", titleSource);
}

const QList<OnboardingPage> &OnboardingPage::pages()
{
    // A function-local static: built on the first call, with its initialisation thread-safe, and
    // each run gives the pages new random ids.
    static const QList<OnboardingPage> list {
        { QUuid::createUuid(),
            QT_TRANSLATE_NOOP("OnboardingPage", "Create stunning event trackers in seconds"),
            QStringLiteral("CreateEvent"), std::nullopt },
        { QUuid::createUuid(), QT_TRANSLATE_NOOP("OnboardingPage", "Choose your perfect timer style"),
            QStringLiteral("ChooseStyle"), std::nullopt },
        { QUuid::createUuid(), QT_TRANSLATE_NOOP("OnboardingPage", "Share your moments as beautiful photos"),
            QStringLiteral("ShareMoment"), std::nullopt },
        { QUuid::createUuid(), QT_TRANSLATE_NOOP("OnboardingPage", "Stay on track with widgets"),
            QStringLiteral("Widget"), std::nullopt },
        { QUuid::createUuid(), QT_TRANSLATE_NOOP("OnboardingPage", "Get reminders before your big day"),
            QStringLiteral("Reminders"), OnboardingPage::Action::requestNotifications },
        { QUuid::createUuid(),
            QT_TRANSLATE_NOOP("OnboardingPage", "Watch your countdown live in the last 10 minutes"),
            QStringLiteral("RealTimeLiveActivity"), std::nullopt },
    };
    return list;
}
