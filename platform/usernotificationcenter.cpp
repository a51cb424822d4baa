#include "usernotificationcenter.h"

#include "console.h"
#include "jsonfile.h"
#include "permissionprompter.h"
#include "platformerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {
const QString statusKey = QStringLiteral("authorizationStatus");
const QString requestsKey = QStringLiteral("requests");

QString statusName(UserNotificationCenter::AuthorizationStatus status)
{
    using S = UserNotificationCenter::AuthorizationStatus;
    switch (status) {
    case S::notDetermined:
        return QStringLiteral("notDetermined");
    case S::denied:
        return QStringLiteral("denied");
    case S::authorized:
        return QStringLiteral("authorized");
    case S::provisional:
        return QStringLiteral("provisional");
    }
    return {};
}

UserNotificationCenter::AuthorizationStatus statusFromName(const QString &name)
{
    using S = UserNotificationCenter::AuthorizationStatus;
    for (S status : { S::denied, S::authorized, S::provisional }) {
        if (statusName(status) == name)
            return status;
    }
    return S::notDetermined;
}

bool isAllowed(UserNotificationCenter::AuthorizationStatus status)
{
    return status == UserNotificationCenter::AuthorizationStatus::authorized
        || status == UserNotificationCenter::AuthorizationStatus::provisional;
}

QJsonObject toJson(const NotificationRequest &request)
{
    const NotificationContent &c = request.content;
    const CalendarNotificationTrigger &t = request.trigger;
    return QJsonObject {
        { QStringLiteral("identifier"), request.identifier },
        { QStringLiteral("content"),
            QJsonObject { { QStringLiteral("title"), c.title }, { QStringLiteral("body"), c.body },
                { QStringLiteral("sound"), c.sound },
                { QStringLiteral("categoryIdentifier"), c.categoryIdentifier },
                { QStringLiteral("userInfo"), c.userInfo } } },
        { QStringLiteral("trigger"),
            QJsonObject { { QStringLiteral("year"), t.year }, { QStringLiteral("month"), t.month },
                { QStringLiteral("day"), t.day }, { QStringLiteral("hour"), t.hour },
                { QStringLiteral("minute"), t.minute } } },
    };
}

std::optional<int> integer(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // A double beyond int's range has no int to turn into (the conversion is undefined), so the range
    // is checked before the conversion; NaN fails both comparisons.
    if (!(number >= double(std::numeric_limits<int>::min())
            && number <= double(std::numeric_limits<int>::max()))
        || std::trunc(number) != number)
        return std::nullopt;
    return int(number);
}

std::optional<QString> text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Fields a calendar date and time can have; whether the day exists in its month is the calendar's call.
bool isInRange(const CalendarNotificationTrigger &t)
{
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31
        && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59;
}

std::optional<NotificationRequest> fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonObject content = object.value(QStringLiteral("content")).toObject();
    const QJsonObject trigger = object.value(QStringLiteral("trigger")).toObject();
    const auto identifier = text(object, QStringLiteral("identifier"));
    const auto title = text(content, QStringLiteral("title"));
    const auto body = text(content, QStringLiteral("body"));
    const auto category = text(content, QStringLiteral("categoryIdentifier"));
    const QJsonValue userInfo = content.value(QStringLiteral("userInfo"));
    const QJsonValue sound = content.value(QStringLiteral("sound"));
    const auto year = integer(trigger, QStringLiteral("year"));
    const auto month = integer(trigger, QStringLiteral("month"));
    const auto day = integer(trigger, QStringLiteral("day"));
    const auto hour = integer(trigger, QStringLiteral("hour"));
    const auto minute = integer(trigger, QStringLiteral("minute"));
    if (!identifier || identifier->isEmpty() || !title || !body || !category
        || !(userInfo.isObject() || userInfo.isUndefined()) || !(sound.isBool() || sound.isUndefined())
        || !year || !month || !day || !hour || !minute)
        return std::nullopt;
    NotificationRequest request;
    request.identifier = *identifier;
    request.content = { *title, *body, sound.toBool(), *category, userInfo.toObject() };
    request.trigger = { *year, *month, *day, *hour, *minute };
    return request;
}
} // namespace

UserNotificationCenter::UserNotificationCenter(
    QString dataPath, const Clock &clock, Calendar calendar, QObject *parent)
    : QObject(parent)
    , m_dataPath(std::move(dataPath))
    , m_clock(clock)
    , m_calendar(std::move(calendar))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UserNotificationCenter::deliverDueRequests);
    loadSettings();
    loadPending();
}

UserNotificationCenter::~UserNotificationCenter() = default;

QString UserNotificationCenter::pendingPath() const
{
    return QDir(m_dataPath).filePath(QLatin1String(pendingFileName));
}

QString UserNotificationCenter::settingsPath() const
{
    return QDir(m_dataPath).filePath(QLatin1String(settingsFileName));
}

void UserNotificationCenter::setPresenter(NotificationPresenter *presenter)
{
    if (m_presenter)
        disconnect(m_presenter, nullptr, this, nullptr);
    m_presenter = presenter;
    if (!presenter)
        return;
    connect(presenter, &NotificationPresenter::actionInvoked, this, &UserNotificationCenter::onActionInvoked);
    connect(presenter, &NotificationPresenter::closed, this, &UserNotificationCenter::onClosed);
    connect(presenter, &NotificationPresenter::presentationFailed, this,
        &UserNotificationCenter::onPresentationFailed);
}

// ----- permission

void UserNotificationCenter::loadSettings()
{
    const QJsonObject root = JsonFile::read(settingsPath()).value_or(QJsonObject());
    m_status = statusFromName(root.value(statusKey).toString());
}

QString UserNotificationCenter::saveStatus(AuthorizationStatus status) const
{
    return JsonFile::write(settingsPath(), QJsonObject { { statusKey, statusName(status) } });
}

void UserNotificationCenter::setAuthorizationStatus(AuthorizationStatus status)
{
    if (status == m_status)
        return;
    const QString error = saveStatus(status);
    if (!error.isEmpty())
        throw PlatformError(QStringLiteral("The notification permission could not be saved: ") + error);
    m_status = status;
    emit authorizationStatusChanged();
}

void UserNotificationCenter::requestAuthorization(
    AuthorizationOptions options, AuthorizationCompletion completion)
{
    if (m_status != AuthorizationStatus::notDetermined) {
        if (completion)
            completion(isAllowed(m_status), QString());
        return;
    }
    if (options.testFlag(AuthorizationOption::provisional)) {
        // Quiet delivery needs no question; the user decides later.
        keepStatus(AuthorizationStatus::provisional);
        if (completion)
            completion(true, QString());
        return;
    }
    askUser(std::move(completion));
}

void UserNotificationCenter::askAgain(AuthorizationCompletion completion)
{
    if (m_status == AuthorizationStatus::authorized) {
        if (completion)
            completion(true, QString());
        return;
    }
    askUser(std::move(completion));
}

void UserNotificationCenter::askUser(AuthorizationCompletion completion)
{
    if (!m_prompter) {
        if (completion)
            completion(false, QStringLiteral("There is no way to ask for notification permission here."));
        return;
    }
    m_waitingForAnswer.append(std::move(completion));
    if (m_waitingForAnswer.size() > 1)
        return; // the question is on screen already; everyone gets its one answer

    const PermissionPrompt prompt {
        QCoreApplication::translate(
            "UserNotificationCenter", "“Dayspark” Would Like to Send You Notifications"),
        QString(),
        QCoreApplication::translate("UserNotificationCenter", "Don't Allow"),
        QCoreApplication::translate("UserNotificationCenter", "Allow"),
    };
    QPointer<UserNotificationCenter> self(this);
    m_prompter->ask(prompt, [self](bool allowed) {
        if (self)
            self->answerAuthorization(allowed);
    });
}

void UserNotificationCenter::keepStatus(AuthorizationStatus status)
{
    if (status == m_status)
        return;
    // The answer holds for this run even when it cannot be kept; it is asked again next time.
    const QString error = saveStatus(status);
    if (!error.isEmpty())
        console(QStringLiteral("❌ Failed to save the notification permission: ") + error);
    m_status = status;
    emit authorizationStatusChanged();
}

void UserNotificationCenter::answerAuthorization(bool allowed)
{
    keepStatus(allowed ? AuthorizationStatus::authorized : AuthorizationStatus::denied);
    const auto waiting = std::exchange(m_waitingForAnswer, {});
    for (const AuthorizationCompletion &completion : waiting) {
        if (completion)
            completion(allowed, QString());
    }
}

// ----- categories

void UserNotificationCenter::setNotificationCategories(const QList<NotificationCategory> &categories)
{
    m_categories = categories;
}

// ----- pending requests

QDateTime UserNotificationCenter::fireDate(const CalendarNotificationTrigger &t) const
{
    return m_calendar.instant({ t.year, t.month, t.day, t.hour, t.minute, 0 });
}

void UserNotificationCenter::loadPending()
{
    // A damaged file reads as nothing pending; entries that cannot be read are dropped one by one
    // rather than losing the rest.
    m_pending.clear();
    const QJsonObject root = JsonFile::read(pendingPath()).value_or(QJsonObject());
    for (const QJsonValue &value : root.value(requestsKey).toArray()) {
        auto request = fromJson(value);
        if (!request || !isInRange(request->trigger))
            continue;
        m_pending.removeIf([&](const NotificationRequest &r) { return r.identifier == request->identifier; });
        m_pending.append(*request);
    }
}

QString UserNotificationCenter::savePending(const QList<NotificationRequest> &requests) const
{
    QJsonArray list;
    for (const NotificationRequest &request : requests)
        list.append(toJson(request));
    return JsonFile::write(pendingPath(), QJsonObject { { requestsKey, list } });
}

void UserNotificationCenter::add(const NotificationRequest &request)
{
    if (!isAllowed(m_status))
        throw PlatformError(QStringLiteral("Notifications are not allowed for this application."));
    if (request.identifier.isEmpty())
        throw PlatformError(QStringLiteral("The notification request has no identifier."));
    const CalendarNotificationTrigger &t = request.trigger;
    const QDateTime fire = isInRange(t) ? fireDate(t) : QDateTime();
    // The calendar rolls 31 April over into May; such a date is no date at all.
    const Calendar::Components check = fire.isValid() ? m_calendar.components(fire) : Calendar::Components();
    if (!fire.isValid() || check.year != t.year || check.month != t.month || check.day != t.day)
        throw PlatformError(QStringLiteral("The notification trigger is not a valid date."));

    QList<NotificationRequest> pending = m_pending;
    pending.removeIf([&](const NotificationRequest &r) { return r.identifier == request.identifier; });
    if (fire.addSecs(60) > m_clock.now())
        pending.append(request);
    const QString error = savePending(pending);
    if (!error.isEmpty())
        throw PlatformError(QStringLiteral("The notification could not be saved: ") + error);
    m_pending = pending;
    emit pendingRequestsChanged();
    scheduleTimer();
}

void UserNotificationCenter::removePendingRequests(const QStringList &identifiers)
{
    const auto removed = m_pending.removeIf(
        [&](const NotificationRequest &r) { return identifiers.contains(r.identifier); });
    if (removed == 0)
        return;
    if (const QString error = savePending(m_pending); !error.isEmpty())
        console(QStringLiteral("❌ Failed to save pending notifications: ") + error);
    emit pendingRequestsChanged();
    scheduleTimer();
}

void UserNotificationCenter::removeAllPendingRequests()
{
    if (m_pending.isEmpty())
        return;
    m_pending.clear();
    if (const QString error = savePending(m_pending); !error.isEmpty())
        console(QStringLiteral("❌ Failed to save pending notifications: ") + error);
    emit pendingRequestsChanged();
    scheduleTimer();
}

// ----- delivery

void UserNotificationCenter::start()
{
    m_started = true;
    deliverDueRequests();
}

void UserNotificationCenter::deliverDueRequests()
{
    const QDateTime now = m_clock.now();
    QList<std::pair<QDateTime, NotificationRequest>> due;
    QList<NotificationRequest> remaining;
    for (const NotificationRequest &request : std::as_const(m_pending)) {
        const QDateTime fire = fireDate(request.trigger);
        if (fire <= now)
            due.append({ fire, request });
        else
            remaining.append(request);
    }
    if (!due.isEmpty()) {
        // Taken off the list before they are shown, so a delegate that adds or removes requests sees
        // the list as it now is, and a crash while showing never shows them twice.
        m_pending = remaining;
        if (const QString error = savePending(m_pending); !error.isEmpty())
            console(QStringLiteral("❌ Failed to save pending notifications: ") + error);
        emit pendingRequestsChanged();
        std::stable_sort(
            due.begin(), due.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &entry : std::as_const(due))
            present(entry.second, now);
    }
    scheduleTimer();
}

void UserNotificationCenter::reschedule()
{
    if (m_started)
        deliverDueRequests();
}

void UserNotificationCenter::present(const NotificationRequest &request, const QDateTime &now)
{
    if (!isAllowed(m_status))
        return; // permission taken back since the request was added: it is dropped unseen

    UserNotificationCenterDelegate::PresentationOptions options
        = UserNotificationCenterDelegate::PresentationOption::banner
        | UserNotificationCenterDelegate::PresentationOption::sound;
    if (m_delegate) {
        // Called from a timer: nothing the delegate throws may reach the event loop.
        try {
            options = m_delegate->willPresent(request);
        } catch (const std::exception &error) {
            console(QStringLiteral("❌ Failed to decide how to present a notification: ")
                + QString::fromUtf8(error.what()));
        }
    }
    if (!options.testAnyFlags(UserNotificationCenterDelegate::PresentationOption::banner
            | UserNotificationCenterDelegate::PresentationOption::list))
        return;

    if (!m_presenter) {
        presentOnConsole(request);
        return;
    }

    Presented presented { request, now, {}, {} };
    NotificationPresenter::Notification notification;
    notification.token = m_nextToken++;
    notification.title = request.content.title;
    notification.body = request.content.body;
    notification.sound = request.content.sound
        && options.testFlag(UserNotificationCenterDelegate::PresentationOption::sound);
    const auto category
        = std::find_if(m_categories.cbegin(), m_categories.cend(), [&](const NotificationCategory &c) {
              return !request.content.categoryIdentifier.isEmpty()
                  && c.identifier == request.content.categoryIdentifier;
          });
    if (category != m_categories.cend()) {
        for (const NotificationAction &action : category->actions) {
            notification.actions.append({ action.identifier, action.title });
            presented.actionIdentifiers.append(action.identifier);
            if (action.options.testFlag(NotificationAction::Option::foreground))
                presented.foregroundActions.append(action.identifier);
        }
    }
    m_presented.insert(notification.token, presented);
    m_presenter->present(notification);
}

void UserNotificationCenter::presentOnConsole(const NotificationRequest &request)
{
    console(QStringLiteral("🔔 %1 — %2").arg(request.content.title, request.content.body));
}

void UserNotificationCenter::onActionInvoked(quint64 token, const QString &actionKey)
{
    const auto it = m_presented.constFind(token);
    if (it == m_presented.cend())
        return;
    QString actionIdentifier;
    bool foreground = false;
    if (actionKey == QLatin1String(NotificationPresenter::defaultActionKey)) {
        actionIdentifier = QLatin1String(defaultActionIdentifier);
        foreground = true;
    } else if (it->actionIdentifiers.contains(actionKey)) {
        actionIdentifier = actionKey;
        foreground = it->foregroundActions.contains(actionKey);
    } else {
        return; // not an action this notification offered
    }
    const NotificationResponse response { actionIdentifier, it->request, it->deliveryDate };
    // One answer per notification, as a tapped notification is gone from the screen.
    m_presented.erase(it);
    if (foreground)
        emit foregroundRequested();
    if (!m_delegate)
        return;
    // Called from a signal: nothing the delegate throws may reach the event loop.
    try {
        m_delegate->didReceive(response);
    } catch (const std::exception &error) {
        console(
            QStringLiteral("❌ Failed to handle a notification response: ") + QString::fromUtf8(error.what()));
    }
}

void UserNotificationCenter::onClosed(quint64 token)
{
    m_presented.remove(token);
}

void UserNotificationCenter::onPresentationFailed(quint64 token)
{
    const auto it = m_presented.constFind(token);
    if (it == m_presented.cend())
        return;
    const NotificationRequest request = it->request;
    m_presented.erase(it);
    presentOnConsole(request);
}

void UserNotificationCenter::scheduleTimer()
{
    if (!m_started || m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    std::optional<QDateTime> next;
    for (const NotificationRequest &request : std::as_const(m_pending)) {
        const QDateTime fire = fireDate(request.trigger);
        if (!next || fire < *next)
            next = fire;
    }
    m_timer.start(m_clock.timerInterval(*next));
}
