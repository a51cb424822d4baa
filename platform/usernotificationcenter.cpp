/*
 * Schedules local notifications and shows them when their minute comes, sharing state with a
 * second program through files in one data folder: a settings file with the permission, a pending
 * file with the requests and categories, a delivery journal, and a lock file. Only the app role
 * writes the pending file, and an agent role watches the folder and re-reads it. Whoever holds the
 * delivery lock moves due requests into the journal as delivering before showing them, then marks
 * them shown once the presenter reports them on screen. A deliverer that was killed midway
 * therefore leaves journal entries that the next lock holder shows again. Call start() before
 * anything is delivered; until then the timer stays stopped.
 */
#include "usernotificationcenter.h"

#include "console.h"
#include "jsonfile.h"
#include "notificationrequestjson.h"
#include "notificationresponsehandoff.h"
#include "permissionprompter.h"
#include "platformerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {
// Key in the settings file; its value is a name from statusName.
const QString statusKey = QStringLiteral("authorizationStatus");
// Keys in the pending file: the request list and the category list written beside it.
const QString requestsKey = QStringLiteral("requests");
const QString categoriesKey = QStringLiteral("categories");
// How soon a centre that found the other program delivering looks again.
constexpr int lockRetryMs = 1000;

// Gives the stored name of each status; a value outside the enum gives an empty string.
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

// Reads a stored name back. notDetermined is the fallback, so a missing, empty or unknown name
// reads as not yet asked.
UserNotificationCenter::AuthorizationStatus statusFromName(const QString &name)
{
    using S = UserNotificationCenter::AuthorizationStatus;
    for (S status : { S::denied, S::authorized, S::provisional }) {
        if (statusName(status) == name)
            return status;
    }
    return S::notDetermined;
}

// Provisional permission counts as allowed, so quietly delivered requests are accepted and shown.
bool isAllowed(UserNotificationCenter::AuthorizationStatus status)
{
    return status == UserNotificationCenter::AuthorizationStatus::authorized
        || status == UserNotificationCenter::AuthorizationStatus::provisional;
}

} // namespace

UserNotificationCenter::UserNotificationCenter(
    QString dataPath, const Clock &clock, Calendar calendar, QObject *parent)
    : QObject(parent)
    , m_dataPath(std::move(dataPath))
    , m_clock(clock)
    , m_calendar(std::move(calendar))
    , m_lock(QDir(m_dataPath).filePath(QLatin1String(DeliveryLock::fileName)))
    , m_journal(journalPath())
{
    // The single-shot timer fires at the next fire date; scheduleTimer restarts it after every
    // change.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UserNotificationCenter::deliverDueRequests);
    // Separate from m_timer, so retrying the lock does not lose the next fire date.
    m_lockRetry.setSingleShot(true);
    connect(&m_lockRetry, &QTimer::timeout, this, &UserNotificationCenter::deliverDueRequests);
    // The journal and settings load before loadPending, so that state is in place before anything
    // reads it.
    m_journal.load();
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

QString UserNotificationCenter::journalPath() const
{
    return QDir(m_dataPath).filePath(QLatin1String(DeliveryJournal::fileName));
}

void UserNotificationCenter::setRole(Role role)
{
    // Replacing the role always drops an old watcher; only the agent role watches the folder.
    m_role = role;
    delete std::exchange(m_watcher, nullptr);
    if (role != Role::agent)
        return;
    // Loaded again because categories are read from the pending file only in the agent role.
    loadPending();
    // The app replaces its files whole, so the folder is what changes.
    QDir().mkpath(m_dataPath);
    // Created after mkpath, since a watcher on a folder that does not exist would report nothing.
    m_watcher = new QFileSystemWatcher({ m_dataPath }, this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &UserNotificationCenter::reloadFromDisk);
}

void UserNotificationCenter::reloadFromDisk()
{
    if (m_role != Role::agent)
        return;
    // The app writes these files, so an agent takes permission, requests and categories from disk
    // on every change to the folder.
    loadSettings();
    loadPending();
    // The journal is re-read only while this centre does not hold the delivery lock; during its
    // own round it keeps the journal it is working with.
    if (!m_lock.isHeld())
        m_journal.load();
    emit pendingRequestsChanged();
    scheduleTimer();
}

void UserNotificationCenter::setPresenter(NotificationPresenter *presenter)
{
    // Only connections from the old presenter to this centre are cut, so tokens it reports later
    // are not handled.
    if (m_presenter)
        disconnect(m_presenter, nullptr, this, nullptr);
    m_presenter = presenter;
    if (!presenter)
        return;
    connect(presenter, &NotificationPresenter::actionInvoked, this, &UserNotificationCenter::onActionInvoked);
    connect(presenter, &NotificationPresenter::closed, this, &UserNotificationCenter::onClosed);
    connect(presenter, &NotificationPresenter::presentationFailed, this,
        &UserNotificationCenter::onPresentationFailed);
    connect(presenter, &NotificationPresenter::shown, this, &UserNotificationCenter::onShown);
}

// ----- permission

void UserNotificationCenter::loadSettings()
{
    // A missing or unreadable settings file reads as notDetermined.
    const QJsonObject root = JsonFile::read(settingsPath()).value_or(QJsonObject());
    m_status = statusFromName(root.value(statusKey).toString());
}

QString UserNotificationCenter::saveStatus(AuthorizationStatus status) const
{
    return JsonFile::write(settingsPath(), QJsonObject { { statusKey, statusName(status) } });
}

// Unlike keepStatus, a failed save throws and leaves the status as it was, with no signal.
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
    // Once decided, the stored answer is given at once and nobody is asked; askAgain is the way to
    // ask again.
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
    // Only a plain request with no answer yet reaches the prompt.
    askUser(std::move(completion));
}

void UserNotificationCenter::askAgain(AuthorizationCompletion completion)
{
    // Denied and provisional are both asked again; only an authorized status answers without a
    // prompt.
    if (m_status == AuthorizationStatus::authorized) {
        if (completion)
            completion(true, QString());
        return;
    }
    askUser(std::move(completion));
}

void UserNotificationCenter::askUser(AuthorizationCompletion completion)
{
    // Without a prompter the status stays as it was, and the caller gets false with a reason.
    if (!m_prompter) {
        if (completion)
            completion(false, QStringLiteral("There is no way to ask for notification permission here."));
        return;
    }
    // Every caller's completion is queued, and only the first call puts the prompt on screen.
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
    // The answer may come after this centre is destroyed; the QPointer then drops it.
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
    // The status changes in memory even when the save failed, so the session goes on with the
    // user's answer.
    m_status = status;
    emit authorizationStatusChanged();
}

void UserNotificationCenter::answerAuthorization(bool allowed)
{
    keepStatus(allowed ? AuthorizationStatus::authorized : AuthorizationStatus::denied);
    // The queue is emptied before the completions run, so a completion that asks again starts a
    // new prompt instead of joining this list.
    const auto waiting = std::exchange(m_waitingForAnswer, {});
    for (const AuthorizationCompletion &completion : waiting) {
        if (completion)
            completion(allowed, QString());
    }
}

// ----- categories

void UserNotificationCenter::setNotificationCategories(const QList<NotificationCategory> &categories)
{
    // Categories are written into the pending file beside the requests, so the agent reads the
    // same actions; an agent only keeps them in memory.
    m_categories = categories;
    if (m_role != Role::app)
        return;
    if (const QString error = savePending(m_pending); !error.isEmpty())
        console(QStringLiteral("❌ Failed to save pending notifications: ") + error);
}

// ----- pending requests

QDateTime UserNotificationCenter::fireDate(const CalendarNotificationTrigger &t) const
{
    // Seconds are always zero: a trigger names a minute.
    return m_calendar.instant({ t.year, t.month, t.day, t.hour, t.minute, 0 });
}

void UserNotificationCenter::loadPending()
{
    // A damaged file reads as nothing pending; entries that cannot be read are dropped one by one
    // rather than losing the rest.
    m_pending.clear();
    const QJsonObject root = JsonFile::read(pendingPath()).value_or(QJsonObject());
    for (const QJsonValue &value : root.value(requestsKey).toArray()) {
        // A later entry with the same identifier replaces an earlier one, so identifiers stay
        // unique in m_pending.
        auto request = NotificationJson::toRequest(value);
        if (!request)
            continue;
        m_pending.removeIf([&](const NotificationRequest &r) { return r.identifier == request->identifier; });
        m_pending.append(*request);
    }
    if (m_role != Role::agent)
        return;
    // The app keeps the categories it set in memory; only an agent takes them from the file.
    m_categories.clear();
    for (const QJsonValue &value : root.value(categoriesKey).toArray()) {
        if (auto category = NotificationJson::toCategory(value))
            m_categories.append(*category);
    }
}

QString UserNotificationCenter::savePending(const QList<NotificationRequest> &requests) const
{
    // An agent gets this message back instead of a write, so it never overwrites what the app
    // saved.
    if (m_role != Role::app)
        return QStringLiteral("Only the app changes the pending notifications.");
    QJsonArray list;
    for (const NotificationRequest &request : requests)
        list.append(NotificationJson::fromRequest(request));
    QJsonArray categories;
    for (const NotificationCategory &category : m_categories)
        categories.append(NotificationJson::fromCategory(category));
    // JsonFile::write returns an empty string on success, or the reason it failed.
    return JsonFile::write(
        pendingPath(), QJsonObject { { requestsKey, list }, { categoriesKey, categories } });
}

// Returns an empty string when the request is acceptable, or the reason it is refused, and sets
// fire to its fire date, or to an invalid date when the trigger is out of range.
QString UserNotificationCenter::refusal(const NotificationRequest &request, QDateTime &fire) const
{
    if (request.identifier.isEmpty())
        return QStringLiteral("The notification request has no identifier.");
    const CalendarNotificationTrigger &t = request.trigger;
    fire = NotificationJson::isInRange(t) ? fireDate(t) : QDateTime();
    // The calendar rolls 31 April over into May; such a date is no date at all.
    const Calendar::Components check = fire.isValid() ? m_calendar.components(fire) : Calendar::Components();
    // Example: 31 April comes back from the calendar as 1 May, the month differs, and the request
    // is refused.
    if (!fire.isValid() || check.year != t.year || check.month != t.month || check.day != t.day)
        return QStringLiteral("The notification trigger is not a valid date.");
    return {};
}

void UserNotificationCenter::add(const NotificationRequest &request)
{
    // One request gives one refusal string; an empty one means accepted. Role and permission
    // failures throw from replacePendingRequests itself.
    const QStringList refused = replacePendingRequests({}, { request });
    if (!refused.constFirst().isEmpty())
        throw PlatformError(refused.constFirst());
}

// Removes the pending requests with the given identifiers and adds the accepted requests,
// returning one refusal string per request, empty when accepted.
QStringList UserNotificationCenter::replacePendingRequests(
    const QStringList &identifiers, const QList<NotificationRequest> &requests)
{
    if (m_role != Role::app)
        throw PlatformError(QStringLiteral("Only the app adds notifications."));
    if (!isAllowed(m_status))
        throw PlatformError(QStringLiteral("Notifications are not allowed for this application."));

    // Sets and one pass over the list, so that the cost grows with the list and the requests, not with
    // their product.
    QSet<QString> replaced(identifiers.cbegin(), identifiers.cend());
    QStringList refused;
    refused.reserve(requests.size());
    QList<QDateTime> fires(requests.size());
    // Of the accepted requests, the last of each identifier: it replaces the earlier ones, as it would
    // added one after another.
    QHash<QString, qsizetype> last;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        // A refused request's identifier is not added to replaced, so it leaves a pending request
        // with that identifier in place.
        refused.append(refusal(requests.at(i), fires[i]));
        if (!refused.constLast().isEmpty())
            continue;
        replaced.insert(requests.at(i).identifier);
        // Example: two accepted requests for identifier A at indexes 0 and 1 leave last[A] = 1, so
        // only the second is added.
        last.insert(requests.at(i).identifier, i);
    }

    QList<NotificationRequest> pending;
    pending.reserve(m_pending.size() + last.size());
    for (const NotificationRequest &request : std::as_const(m_pending)) {
        if (!replaced.contains(request.identifier))
            pending.append(request);
    }
    // Pending requests that are kept come first; the new ones follow in the order given.
    const qsizetype remaining = pending.size();
    const QDateTime now = m_clock.now();
    // A request is added only if it was accepted, is the last of its identifier, and its minute
    // has not ended. Example: fire 9:00:00 with now 9:00:45 is added and the next round delivers
    // it; at 9:01:00 it is dropped.
    for (qsizetype i = 0; i < requests.size(); ++i) {
        // One whose minute has gone by still replaces the pending one of its identifier.
        if (refused.at(i).isEmpty() && last.value(requests.at(i).identifier) == i
            && fires.at(i).addSecs(60) > now)
            pending.append(requests.at(i));
    }
    // When nothing was removed and nothing added, the file is not written and no signal is sent.
    if (remaining == m_pending.size() && pending.size() == remaining)
        return refused;

    // A failed save throws before m_pending changes, so memory and file still agree.
    const QString error = savePending(pending);
    if (!error.isEmpty())
        throw PlatformError(QStringLiteral("The notification could not be saved: ") + error);
    m_pending = pending;
    emit pendingRequestsChanged();
    scheduleTimer();
    return refused;
}

void UserNotificationCenter::removePendingRequests(const QStringList &identifiers)
{
    if (m_role != Role::app)
        return;
    // The identifiers given may be absent; if none matches, nothing is written or signalled.
    const auto removed = m_pending.removeIf(
        [&](const NotificationRequest &r) { return identifiers.contains(r.identifier); });
    if (removed == 0)
        return;
    // On a failed save the list stays changed in memory and listeners are still told.
    if (const QString error = savePending(m_pending); !error.isEmpty())
        console(QStringLiteral("❌ Failed to save pending notifications: ") + error);
    emit pendingRequestsChanged();
    scheduleTimer();
}

void UserNotificationCenter::removeAllPendingRequests()
{
    if (m_role != Role::app)
        return;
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
    // Until this is set, scheduleTimer keeps the timer stopped and reschedule does nothing.
    m_started = true;
    deliverDueRequests();
}

void UserNotificationCenter::deliverDueRequests()
{
    // Another program holds the lock and is delivering; waitForLock decides whether to try again.
    if (!m_lock.tryAcquire()) {
        waitForLock();
        return;
    }
    // The lock is held now, so a pending retry is no longer needed.
    m_lockRetry.stop();
    // An agent takes permission and requests fresh from disk, since the app may have changed them
    // while it waited.
    if (m_role == Role::agent) {
        loadSettings();
        loadPending();
    }
    // The other program may have delivered since this one last looked.
    m_journal.load();

    const QDateTime now = m_clock.now();
    QList<std::pair<QDateTime, NotificationRequest>> taken;
    // What a deliverer that was killed had taken on and not seen shown.
    for (const DeliveryJournal::Entry &entry : m_journal.entries()) {
        // Keys already in flight here are being shown by this centre and are not presented twice.
        if (entry.state == DeliveryJournal::State::delivering && !m_inFlight.contains(entry.key))
            taken.append({ fireDate(entry.request.trigger), entry.request });
    }
    QList<NotificationRequest> due;
    QList<NotificationRequest> remaining;
    for (const NotificationRequest &request : std::as_const(m_pending)) {
        // A request is due once its fire date is not after now; later ones stay on the list.
        if (fireDate(request.trigger) > now) {
            remaining.append(request);
            continue;
        }
        due.append(request);
        // A due request already in the journal, delivering or shown, is not taken again; that
        // keeps an agent, whose list still holds it, from showing it each round.
        if (!m_journal.find(DeliveryJournal::keyOf(request)))
            taken.append({ fireDate(request.trigger), request });
    }

    QList<NotificationRequest> newlyTaken;
    for (const auto &entry : std::as_const(taken))
        newlyTaken.append(entry.second);
    // Recorded before anything is shown: from here on a killed deliverer's successor shows them.
    if (const QString error = m_journal.beginDelivering(newlyTaken); !error.isEmpty())
        console(QStringLiteral("❌ Failed to save delivered notifications: ") + error);

    // Only the app can take due requests off the list; in an agent's list they stay until the app
    // removes them.
    if (m_role == Role::app && !due.isEmpty()) {
        // Off the list before they are shown, so a delegate that adds or removes requests sees the
        // list as it now is; the journal carries them until they are on screen.
        m_pending = remaining;
        if (const QString error = savePending(m_pending); !error.isEmpty())
            console(QStringLiteral("❌ Failed to save pending notifications: ") + error);
        emit pendingRequestsChanged();
    }
    // A shown request is remembered while it is still pending (an agent cannot take it off the list).
    QSet<QString> pendingKeys;
    for (const NotificationRequest &request : std::as_const(m_pending))
        pendingKeys.insert(DeliveryJournal::keyOf(request));
    // Entries that are still delivering are kept; shown entries are kept only while their request
    // is still pending, so the journal does not grow with old requests.
    if (const QString error = m_journal.keepOnly([&](const DeliveryJournal::Entry &entry) {
            return entry.state == DeliveryJournal::State::delivering || pendingKeys.contains(entry.key);
        });
        !error.isEmpty())
        console(QStringLiteral("❌ Failed to save delivered notifications: ") + error);

    // Earliest fire date first; the stable sort keeps list order for requests of the same minute.
    std::stable_sort(
        taken.begin(), taken.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : std::as_const(taken)) {
        // Marked in flight before present, because present can call finishDelivery at once, and
        // finishDelivery ignores keys that are not in flight.
        m_inFlight.insert(DeliveryJournal::keyOf(entry.second));
        present(entry.second, now);
    }
    scheduleTimer();
    // The app never releases the lock here; an agent releases it once nothing it showed is still
    // waiting to be reported on screen.
    releaseLockIfIdle();
}

void UserNotificationCenter::waitForLock()
{
    // The app waits for an agent's round to end; an agent waits only while something is due, and
    // stops once the app (which then delivers) has taken it off the list.
    bool due = m_role == Role::app;
    if (!due) {
        // An agent reads the list from disk to see whether anything is due.
        loadPending();
        const QDateTime now = m_clock.now();
        due = std::any_of(m_pending.cbegin(), m_pending.cend(),
            [&](const NotificationRequest &request) { return fireDate(request.trigger) <= now; });
    }
    // A retry already waiting is not restarted, so retries come every lockRetryMs at most.
    if (due && !m_lockRetry.isActive())
        m_lockRetry.start(lockRetryMs);
    // The fire-date timer stays set whether or not a retry was started.
    scheduleTimer();
}

void UserNotificationCenter::releaseLockIfIdle()
{
    if (m_role == Role::agent && m_inFlight.isEmpty())
        m_lock.release();
}

void UserNotificationCenter::finishDelivery(const QString &journalKey)
{
    // A key that is not in flight here is ignored, so a second shown report does not write the
    // journal again.
    if (!m_inFlight.remove(journalKey))
        return;
    if (const QString error = m_journal.markShown(journalKey); !error.isEmpty())
        console(QStringLiteral("❌ Failed to save delivered notifications: ") + error);
    releaseLockIfIdle();
}

void UserNotificationCenter::reschedule()
{
    // Before start() this does nothing; afterwards it runs a full round at once, lock and journal
    // included.
    if (m_started)
        deliverDueRequests();
}

void UserNotificationCenter::present(const NotificationRequest &request, const QDateTime &now)
{
    const QString key = DeliveryJournal::keyOf(request);
    if (!isAllowed(m_status)) {
        // Permission was taken back after the request was added, so it is dropped unseen but still
        // marked shown, so it is not taken again.
        finishDelivery(key); // permission taken back since the request was added: it is dropped unseen
        return;
    }

    // With no delegate, or one that throws, the notification gets a banner and sound.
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
    // With neither banner nor list nothing is shown, yet the request counts as delivered.
    if (!options.testAnyFlags(UserNotificationCenterDelegate::PresentationOption::banner
            | UserNotificationCenterDelegate::PresentationOption::list)) {
        finishDelivery(key);
        return;
    }

    if (!m_presenter) {
        // Without a presenter the console stands in, and the request counts as delivered at once.
        presentOnConsole(request);
        finishDelivery(key);
        return;
    }

    Presented presented { request, now, {}, {}, key };
    NotificationPresenter::Notification notification;
    // Each notification gets a new token; the presenter's signals carry it back to find this entry
    // in m_presented.
    notification.token = m_nextToken++;
    notification.title = request.content.title;
    notification.body = request.content.body;
    // A sound plays only when the request asks for one and the presentation options allow it.
    notification.sound = request.content.sound
        && options.testFlag(UserNotificationCenterDelegate::PresentationOption::sound);
    const auto category
        = std::find_if(m_categories.cbegin(), m_categories.cend(), [&](const NotificationCategory &c) {
              // A request with no category identifier never matches, even a category whose
              // identifier is empty.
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
    // Stored before present is called, so a signal the presenter sends during the call already
    // finds the entry.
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
    // The default action, tapping the notification itself, always brings the app forward.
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
    respond(response, foreground);
}

bool UserNotificationCenter::receiveForwardedResponse(
    const QStringList &arguments, const NotificationResponseHandoff &handoff)
{
    const auto response = handoff.take(arguments);
    // False when the handoff holds no response for these arguments, so the caller can handle them
    // another way.
    if (!response)
        return false;
    // The program that showed it has already brought the app up; the window comes forward all the same.
    respond(*response, true);
    return true;
}

void UserNotificationCenter::respond(const NotificationResponse &response, bool foreground)
{
    // The window is brought forward even when no delegate is set.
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

void UserNotificationCenter::onShown(quint64 token)
{
    // The entry stays in m_presented after it is shown, so the user can still answer with an
    // action.
    const auto it = m_presented.constFind(token);
    if (it != m_presented.cend())
        finishDelivery(it->journalKey);
}

void UserNotificationCenter::onClosed(quint64 token)
{
    // After the notification closes, actions for its token are ignored.
    m_presented.remove(token);
}

void UserNotificationCenter::onPresentationFailed(quint64 token)
{
    const auto it = m_presented.constFind(token);
    if (it == m_presented.cend())
        return;
    // Copied before the erase, which ends the iterator.
    const NotificationRequest request = it->request;
    const QString key = it->journalKey;
    m_presented.erase(it);
    // A failed presentation falls back to the console and counts as delivered.
    presentOnConsole(request);
    finishDelivery(key);
}

void UserNotificationCenter::scheduleTimer()
{
    // Before start(), or with nothing pending, no timer runs.
    if (!m_started || m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    std::optional<QDateTime> next;
    for (const NotificationRequest &request : std::as_const(m_pending)) {
        // An agent's list keeps what it delivered until the app takes it off.
        if (m_journal.find(DeliveryJournal::keyOf(request)))
            continue;
        // The earliest fire date of the requests not yet in the journal decides when the timer
        // fires.
        const QDateTime fire = fireDate(request.trigger);
        if (!next || fire < *next)
            next = fire;
    }
    if (!next) {
        m_timer.stop();
        return;
    }
    // The clock turns the fire date into a timer interval.
    m_timer.start(m_clock.timerInterval(*next));
}
