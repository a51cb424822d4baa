#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One page of the onboarding: a clip and its title, and on the reminder page the notification section.
struct OnboardingPage
{
    enum class Action { requestNotifications, none };

    QUuid id;
    // The English text; title() gives it in the user's language.
    const char *titleSource = "";
    QString videoName;
    std::optional<Action> action;

    QString title() const;
    bool showsNotificationSection() const { return action == Action::requestNotifications; }

    // The six pages, built once per run (fresh ids) and shared by every onboarding screen.
    static const QList<OnboardingPage> &pages();
};
