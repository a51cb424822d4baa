#pragma once

#include "errors.h"

// Why a live countdown could not be started or updated. Callers log the description; no case is
// shown to the user.
class LiveActivityError final : public AppError
{
public:
    enum class Kind {
        systemError,
        permissionsDisabled,
        eventTooFarAway,
        maxActivitiesReached,
        activityAlreadyExists,
        activityNotFound,
    };

    // `message` is the live activity service's own explanation of its refusal.
    static LiveActivityError systemError(const QString &message) { return { Kind::systemError, message }; }
    static LiveActivityError permissionsDisabled() { return { Kind::permissionsDisabled, {} }; }
    static LiveActivityError eventTooFarAway() { return { Kind::eventTooFarAway, {} }; }
    static LiveActivityError maxActivitiesReached() { return { Kind::maxActivitiesReached, {} }; }
    static LiveActivityError activityAlreadyExists() { return { Kind::activityAlreadyExists, {} }; }
    static LiveActivityError activityNotFound() { return { Kind::activityNotFound, {} }; }

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    QString localizedDescription() const override;

private:
    LiveActivityError(Kind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
    {
    }
    Kind m_kind;
    QString m_message;
};
