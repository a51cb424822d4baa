#pragma once

#include "cardstyledviewmodel.h"
#include "eventconflicts.h"
#include "eventservice.h"
#include "eventvalue.h"
#include "hapticservice.h"
#include "notificationservice.h"
#include "timesource.h"
#include "toaststate.h"
#include "wallclockticker.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The detail screen of one event: the event looked up again by id whenever the loaded events change
// (so an edit shows at once and a deletion elsewhere turns the screen into "Event not found"), its
// status, reminder and date texts, and the screen's archive, unarchive and delete actions. Every
// call into the event service starts here; what it throws becomes toast text, never reaches QML.
//
// The status moves on its own: the screen listens to the shared ticker at the period that reaches the
// next change in time (the event's date, then an hour after it), and at once on a clock or zone change.
class EventDetailViewModel : public CardStyledViewModel
{
    Q_OBJECT
    QML_ELEMENT

    // Set by the screen from the app's singletons.
    Q_PROPERTY(EventService *eventService READ eventService WRITE setEventService NOTIFY eventServiceChanged)
    Q_PROPERTY(NotificationService *notificationService READ notificationService WRITE setNotificationService
            NOTIFY notificationServiceChanged)
    Q_PROPERTY(TimeSource *timeSource READ timeSource WRITE setTimeSource NOTIFY timeSourceChanged)
    Q_PROPERTY(
        HapticService *hapticService READ hapticService WRITE setHapticService NOTIFY hapticServiceChanged)
    Q_PROPERTY(EventConflicts *eventConflicts READ eventConflicts WRITE setEventConflicts NOTIFY
            eventConflictsChanged)
    // The canonical text of the shown event's id.
    Q_PROPERTY(QString eventId READ eventId WRITE setEventId NOTIFY eventIdChanged)
    // Whether the wall-clock ticker is listened to; the screen turns it off while hidden.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

    Q_PROPERTY(bool isFound READ isFound NOTIFY eventChanged)
    // The event as last found; it stays while the screen closes after the event went away.
    Q_PROPERTY(EventValue event READ event NOTIFY eventChanged)
    Q_PROPERTY(bool isArchived READ isArchived NOTIFY eventChanged)
    Q_PROPERTY(QString archiveActionText READ archiveActionText NOTIFY eventChanged)
    Q_PROPERTY(QString countModeText READ countModeText NOTIFY eventChanged)
    Q_PROPERTY(QString countModeSymbol READ countModeSymbol NOTIFY eventChanged)
    Q_PROPERTY(QString reminderText READ reminderText NOTIFY eventChanged)
    Q_PROPERTY(QString reminderSymbol READ reminderSymbol NOTIFY eventChanged)
    Q_PROPERTY(QStringList tagNames READ tagNames NOTIFY eventChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY datesChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY datesChanged)
    Q_PROPERTY(QString createdText READ createdText NOTIFY datesChanged)

    Q_PROPERTY(
        bool showingEditSheet READ showingEditSheet WRITE setShowingEditSheet NOTIFY showingEditSheetChanged)
    Q_PROPERTY(bool showingDeleteConfirmation READ showingDeleteConfirmation WRITE
            setShowingDeleteConfirmation NOTIFY showingDeleteConfirmationChanged)
    Q_PROPERTY(bool showingShareSheet READ showingShareSheet WRITE setShowingShareSheet NOTIFY
            showingShareSheetChanged)
    Q_PROPERTY(QString deleteConfirmationMessage READ deleteConfirmationMessage NOTIFY eventChanged)
    // Set once the screen asked to be closed: it then keeps showing the event it closes on.
    Q_PROPERTY(bool isClosing READ isClosing NOTIFY isClosingChanged)

    // The values of this event that lost a merge with another device's change and can be brought
    // back, newest first, each as "Title: Mum's birthday".
    Q_PROPERTY(QStringList conflictTexts READ conflictTexts NOTIFY conflictsChanged)

    // The last failure of an action, as the event service described it.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorChanged)
    Q_PROPERTY(bool errorPresented READ errorPresented WRITE setErrorPresented NOTIFY errorChanged)

public:
    enum class Status { Active, Started, Complete };
    Q_ENUM(Status)

    // A count-down event is complete this long after its date.
    static constexpr qint64 startedWindowSeconds = 3600;

    explicit EventDetailViewModel(QObject *parent = nullptr);
    ~EventDetailViewModel() override;

    EventService *eventService() const { return m_eventService; }
    void setEventService(EventService *service);
    NotificationService *notificationService() const { return m_notificationService; }
    void setNotificationService(NotificationService *service);
    TimeSource *timeSource() const { return m_timeSource; }
    void setTimeSource(TimeSource *source);
    HapticService *hapticService() const { return m_hapticService; }
    void setHapticService(HapticService *service);
    EventConflicts *eventConflicts() const { return m_eventConflicts; }
    void setEventConflicts(EventConflicts *conflicts);
    QString eventId() const { return m_eventId; }
    void setEventId(const QString &id);
    bool isActive() const { return m_active; }
    void setActive(bool active);

    bool isFound() const { return m_isFound; }
    EventValue event() const { return m_event; }
    bool isArchived() const { return m_event.isArchived(); }
    QString archiveActionText() const;
    QString countModeText() const;
    QString countModeSymbol() const;
    QString reminderText() const;
    QString reminderSymbol() const;
    QStringList tagNames() const { return m_event.tagNames(); }
    Status status() const { return m_status; }
    QString statusText() const;
    QString dateText() const;
    QString timeText() const;
    QString createdText() const;

    bool showingEditSheet() const { return m_showingEditSheet; }
    void setShowingEditSheet(bool showing);
    bool showingDeleteConfirmation() const { return m_showingDeleteConfirmation; }
    void setShowingDeleteConfirmation(bool showing);
    bool showingShareSheet() const { return m_showingShareSheet; }
    void setShowingShareSheet(bool showing);
    QString deleteConfirmationMessage() const;
    bool isClosing() const { return m_isClosing; }
    QStringList conflictTexts() const;
    const QList<SyncConflict> &conflicts() const { return m_conflicts; }

    QString errorMessage() const { return m_errorToast.message(); }
    bool errorPresented() const { return m_errorToast.isPresented(); }
    void setErrorPresented(bool presented) { m_errorToast.setPresented(presented); }

    // The status of an event dated `date` at `now`.
    static Status statusAt(const QDateTime &date, const QDateTime &now);
    // The ticker period that wakes the screen in time for the status after `now` to change; none once
    // it never changes again.
    static std::optional<WallClockTicker::Period> periodToNextChange(
        const QDateTime &date, const QDateTime &now);
    // Whether it listens to the ticker, and at which period.
    bool isListening() const { return bool(m_tick); }
    WallClockTicker::Period period() const { return m_period; }

    // The close button: a light haptic, then `closeRequested`.
    Q_INVOKABLE void close();
    Q_INVOKABLE void share();
    Q_INVOKABLE void edit();
    // Archive, or unarchive an archived event.
    Q_INVOKABLE void toggleArchived();
    Q_INVOKABLE void archive();
    Q_INVOKABLE void unarchive();
    // The menu's "Delete": asks first.
    Q_INVOKABLE void requestDelete();
    Q_INVOKABLE void cancelDelete();
    Q_INVOKABLE void confirmDelete();

    // Brings back the value of `conflictTexts` at `index`: written as a change of this device, shown at
    // once, and sent at the next sync.
    Q_INVOKABLE void restoreConflict(int index);

    // Looks the event up again and brings the status up to date with the clock.
    Q_INVOKABLE void refresh();

signals:
    void eventServiceChanged();
    void notificationServiceChanged();
    void timeSourceChanged();
    void hapticServiceChanged();
    void eventConflictsChanged();
    void conflictsChanged();
    void eventIdChanged();
    void activeChanged();
    void eventChanged();
    void statusChanged();
    void datesChanged();
    void showingEditSheetChanged();
    void showingDeleteConfirmationChanged();
    void showingShareSheetChanged();
    void isClosingChanged();
    void errorChanged();
    // The screen is to close: after the close button and after a successful archive, unarchive or
    // delete.
    void closeRequested();

private:
    void lookUp();
    void loadConflicts();
    // "Title: Mum's birthday": the field's name and the value as the rest of the screen writes it.
    QString conflictText(const SyncConflict &conflict) const;
    void updateStatus();
    void updateListening();
    void disconnectTicker();
    void requestClose();
    // Runs an action on the event service; what it throws becomes the error toast and an error haptic.
    bool guarded(const std::function<void()> &action);
    void showError(const QString &message);

    QPointer<EventService> m_eventService;
    QPointer<NotificationService> m_notificationService;
    QPointer<TimeSource> m_timeSource;
    QPointer<HapticService> m_hapticService;
    QPointer<EventConflicts> m_eventConflicts;
    QList<SyncConflict> m_conflicts;
    QMetaObject::Connection m_eventsConnection;
    QMetaObject::Connection m_revisionConnection;
    QMetaObject::Connection m_tick;
    QMetaObject::Connection m_jump;
    QMetaObject::Connection m_zone;
    WallClockTicker::Period m_period = WallClockTicker::Period::day;

    QString m_eventId;
    bool m_active = true;
    bool m_isFound = false;
    EventValue m_event;
    Status m_status = Status::Active;
    bool m_showingEditSheet = false;
    bool m_showingDeleteConfirmation = false;
    bool m_showingShareSheet = false;
    bool m_isClosing = false;
    // Always an error: the detail screen shows no other kind of toast.
    ToastState m_errorToast;
};
