#pragma once

#include "calendar.h"
#include "event.h"
#include "eventvalidationservice.h"
#include "eventvalue.h"
#include "hapticservice.h"
#include "notificationservice.h"
#include "qmloptions.h"
#include "reviewtriggermanager.h"
#include "scrolltrackingservice.h"
#include "timesource.h"
#include "toaststate.h"
#include "userpreferences.h"
#include "validationerror.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Clock;
class EventRepositoryProtocol;
class EventService;
class SingleShotTimer;
class TagService;
class WidgetConfigurationService;

// The add and edit form: the working copy of one event, its validation as the user types, the
// reminder's permission step and the save through the event service. Nothing is written until a
// save succeeds; a failed save keeps the screen and the user's input.
class AddEventViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // Empty: a new event. Otherwise the id of the event to edit, whose exact copy becomes the working
    // copy (id and tags kept).
    Q_PROPERTY(
        QString editingEventId READ editingEventId WRITE setEditingEventId NOTIFY editingEventIdChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY editingEventIdChanged)
    Q_PROPERTY(QString screenTitle READ screenTitle NOTIFY editingEventIdChanged)

    // Set by the screen from the app's singletons.
    Q_PROPERTY(
        UserPreferences *userPreferences READ userPreferences WRITE setUserPreferences NOTIFY servicesChanged)
    Q_PROPERTY(NotificationService *notificationService READ notificationService WRITE setNotificationService
            NOTIFY servicesChanged)
    Q_PROPERTY(HapticService *hapticService READ hapticService WRITE setHapticService NOTIFY servicesChanged)
    Q_PROPERTY(ReviewTriggerManager *reviewTriggerManager READ reviewTriggerManager WRITE
            setReviewTriggerManager NOTIFY servicesChanged)
    // Its ticker keeps the widget sample's phrase and the count line current.
    Q_PROPERTY(TimeSource *timeSource READ timeSource WRITE setTimeSource NOTIFY servicesChanged)

    // The header bar collapses as the form scrolls.
    Q_PROPERTY(ScrollTrackingService *scrollTracker READ scrollTracker CONSTANT)

    // The working copy, for the card, the time display and the widget sample.
    Q_PROPERTY(EventValue event READ eventValue NOTIFY eventChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY eventChanged)
    Q_PROPERTY(QString emoji READ emoji WRITE selectEmoji NOTIFY eventChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY eventChanged)
    Q_PROPERTY(EventColorQml::Value color READ color NOTIFY eventChanged)
    Q_PROPERTY(CountModeQml::Value countMode READ countMode NOTIFY eventChanged)
    Q_PROPERTY(ReminderOptionQml::Value reminderOption READ reminderOption NOTIFY eventChanged)
    Q_PROPERTY(bool isDynamicMode READ isDynamicMode NOTIFY eventChanged)
    // The units the custom mode offers as chosen: view state, kept while the dynamic mode is on.
    Q_PROPERTY(QList<int> selectedUnits READ selectedUnits NOTIFY selectedUnitsChanged)
    // The two time display choices' names and descriptions, the custom one for `selectedUnits`.
    Q_PROPERTY(QString dynamicModeTitle READ dynamicModeTitle CONSTANT)
    Q_PROPERTY(QString dynamicModeDetail READ dynamicModeDetail CONSTANT)
    Q_PROPERTY(QString customModeTitle READ customModeTitle NOTIFY selectedUnitsChanged)
    Q_PROPERTY(QString customModeDetail READ customModeDetail NOTIFY selectedUnitsChanged)
    Q_PROPERTY(bool showsUnitWarning READ showsUnitWarning NOTIFY selectedUnitsChanged)
    Q_PROPERTY(
        QStringList selectedTagIds READ selectedTagIds WRITE setSelectedTagIds NOTIFY selectedTagIdsChanged)

    Q_PROPERTY(QString countLineText READ countLineText NOTIFY eventChanged)
    Q_PROPERTY(QString countLineSymbol READ countLineSymbol NOTIFY eventChanged)
    Q_PROPERTY(bool isDateAhead READ isDateAhead NOTIFY eventChanged)
    Q_PROPERTY(QString reminderSummary READ reminderSummary NOTIFY eventChanged)
    Q_PROPERTY(bool isReminderExpanded READ isReminderExpanded WRITE setReminderExpanded NOTIFY
            isReminderExpandedChanged)

    // The first finding of each field's last validation; empty when it passed.
    Q_PROPERTY(QString titleError READ titleError NOTIFY validationChanged)
    Q_PROPERTY(QString dateError READ dateError NOTIFY validationChanged)
    Q_PROPERTY(QString emojiError READ emojiError NOTIFY validationChanged)
    // The full validation of the working copy reports something: the save button dims.
    Q_PROPERTY(bool hasValidationErrors READ hasValidationErrors NOTIFY eventChanged)

    Q_PROPERTY(QString widgetPhrase READ widgetPhrase NOTIFY widgetPreviewChanged)
    Q_PROPERTY(QString widgetDateLabel READ widgetDateLabel NOTIFY widgetPreviewChanged)

    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY toastChanged)
    Q_PROPERTY(ToastState::ToastType toastType READ toastType NOTIFY toastChanged)
    Q_PROPERTY(bool showingToast READ showingToast WRITE setShowingToast NOTIFY toastChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

    Q_PROPERTY(QStringList emojis READ emojis CONSTANT)
    Q_PROPERTY(QList<int> swatchColors READ swatchColors CONSTANT)
    Q_PROPERTY(QList<int> allUnits READ allUnits CONSTANT)

public:
    using TimerFactory = std::function<SingleShotTimer *(QObject *parent)>;

    struct Dependencies
    {
        EventService &eventService;
        TagService &tagService;
        WidgetConfigurationService &widgetConfigurationService;
        const Clock &clock;
        Calendar calendar;
        // Where an event to edit is looked up when the event service has not loaded it; may be null.
        EventRepositoryProtocol *eventRepository = nullptr;
        // The waits of the form (date validation, toast, reminder list); real ones unless given.
        TimerFactory makeTimer = {};
    };

    // Over the app's container (the screen's way in).
    explicit AddEventViewModel(QObject *parent = nullptr);
    explicit AddEventViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~AddEventViewModel() override;

    // The 36 emojis of the picker, in its order.
    static QStringList emojis();
    static QList<int> swatchColors();
    static QList<int> allUnits();

    QString editingEventId() const { return m_editingEventId; }
    void setEditingEventId(const QString &eventId);
    bool isEditing() const { return m_eventToEdit.has_value(); }
    QString screenTitle() const;

    UserPreferences *userPreferences() const { return m_userPreferences; }
    void setUserPreferences(UserPreferences *preferences);
    NotificationService *notificationService() const { return m_notificationService; }
    void setNotificationService(NotificationService *service);
    HapticService *hapticService() const { return m_hapticService; }
    void setHapticService(HapticService *service);
    ReviewTriggerManager *reviewTriggerManager() const { return m_reviewTriggerManager; }
    void setReviewTriggerManager(ReviewTriggerManager *manager);
    TimeSource *timeSource() const { return m_timeSource; }
    void setTimeSource(TimeSource *timeSource);

    ScrollTrackingService *scrollTracker() const { return m_scrollTracker; }

    const Event &event() const { return m_event; }
    EventValue eventValue() const { return EventValue(m_event); }
    QString title() const { return m_event.title; }
    // A title that ends with a newline is a press of Return: the newline goes, the title is
    // validated and editing ends.
    void setTitle(const QString &title);
    QString emoji() const { return m_event.emoji; }
    QDateTime date() const { return m_event.date; }
    void setDate(const QDateTime &date);
    EventColorQml::Value color() const { return toQml(m_event.color); }
    CountModeQml::Value countMode() const { return toQml(m_event.countMode); }
    ReminderOptionQml::Value reminderOption() const { return toQml(m_event.reminderOption); }
    bool isDynamicMode() const { return m_event.timeDisplayMode.isDynamic(); }
    QList<int> selectedUnits() const;
    static QString dynamicModeTitle() { return TimeDisplayMode::dynamic().shortLabel(); }
    static QString dynamicModeDetail() { return TimeDisplayMode::dynamic().summary(); }
    QString customModeTitle() const { return TimeDisplayMode::custom(m_selectedUnits).shortLabel(); }
    QString customModeDetail() const { return TimeDisplayMode::custom(m_selectedUnits).summary(); }
    bool showsUnitWarning() const { return m_selectedUnits.isEmpty(); }
    QStringList selectedTagIds() const;
    void setSelectedTagIds(const QStringList &tagIds);

    QString countLineText() const;
    QString countLineSymbol() const;
    bool isDateAhead() const;
    QString reminderSummary() const;
    bool isReminderExpanded() const { return m_isReminderExpanded; }
    void setReminderExpanded(bool expanded);

    QList<ValidationError> titleValidationErrors() const { return m_titleValidationErrors; }
    QList<ValidationError> dateValidationErrors() const { return m_dateValidationErrors; }
    QString titleError() const;
    QString dateError() const;
    QString emojiError() const;
    bool hasValidationErrors() const;

    QString widgetPhrase() const;
    QString widgetDateLabel() const;

    QString toastMessage() const { return m_toast.message(); }
    ToastState::ToastType toastType() const { return m_toast.type(); }
    bool showingToast() const { return m_toast.isPresented(); }
    void setShowingToast(bool showing) { m_toast.setPresented(showing); }
    bool isSaving() const { return m_isSaving; }

    // The screen came on screen: the count mode follows the date.
    Q_INVOKABLE void appear();
    // Return in the title field, or the keyboard put away.
    Q_INVOKABLE void validateTitle();
    Q_INVOKABLE void validateDate();
    Q_INVOKABLE void selectEmoji(const QString &emoji);
    Q_INVOKABLE void selectColor(int color);
    Q_INVOKABLE void selectDynamicMode();
    Q_INVOKABLE void selectCustomMode();
    Q_INVOKABLE void toggleUnit(int unit);
    Q_INVOKABLE void toggleReminderExpanded();
    // "1 Day Before" or "1 Week Before"; a second tap on the chosen one goes back to when finished.
    Q_INVOKABLE void selectReminder(int option);
    // The latest date the date picker offers: one calendar year after now.
    Q_INVOKABLE QDateTime latestSelectableDate() const;
    // Validates, then creates or updates; closes only after the event service succeeded.
    Q_INVOKABLE void save();
    // Without saving: the working copy is dropped.
    Q_INVOKABLE void close();
    // Whether the user changed anything a save would keep, since the form opened: leaving such a form
    // by keyboard asks first.
    Q_INVOKABLE bool hasUnsavedChanges() const;
    // The light tap of a control before it opens something (the emoji button, the date control).
    Q_INVOKABLE void lightImpact();
    // A message from a section that reports its own failures (the tags).
    Q_INVOKABLE void showToast(const QString &message, ToastState::ToastType type);

signals:
    void editingEventIdChanged();
    void servicesChanged();
    void eventChanged();
    void selectedUnitsChanged();
    void selectedTagIdsChanged();
    void isReminderExpandedChanged();
    void validationChanged();
    void widgetPreviewChanged();
    void toastChanged();
    void isSavingChanged();
    // Return ended the title: the keyboard goes away.
    void titleEditingFinished();
    // After the very first event: the place to ask the desktop for a review prompt.
    void reviewRequested();
    void closeRequested();

private:
    void setEvent(const Event &event);
    void updateCountMode();
    void showFirstError(const QList<ValidationError> &errors, const QString &fallback);
    // An event stored with a date further ahead than the form offers (kept from an import or a
    // restore) saves again while its date is left as it is; the limit applies to a date picked here.
    QList<ValidationError> withoutKeptDate(QList<ValidationError> findings) const;
    void finishSave(const QUuid &eventId, bool created);
    void failSave(const QString &message);
    SingleShotTimer *makeTimer();

    EventService &m_eventService;
    TagService &m_tagService;
    WidgetConfigurationService &m_widgetConfigurationService;
    const Clock &m_clock;
    Calendar m_calendar;
    EventRepositoryProtocol *m_eventRepository;
    TimerFactory m_timerFactory;
    EventValidationService m_validationService;
    ScrollTrackingService *m_scrollTracker;

    QPointer<UserPreferences> m_userPreferences;
    QPointer<NotificationService> m_notificationService;
    QPointer<HapticService> m_hapticService;
    QPointer<ReviewTriggerManager> m_reviewTriggerManager;
    QPointer<TimeSource> m_timeSource;
    QMetaObject::Connection m_tickConnection;

    QString m_editingEventId;
    std::optional<Event> m_eventToEdit;
    Event m_event;
    // The working copy as the form opened, for telling whether anything was changed.
    Event m_startingEvent;
    TimeUnits m_selectedUnits { TimeUnit::days, TimeUnit::hours, TimeUnit::minutes };
    bool m_isReminderExpanded = false;
    QList<ValidationError> m_titleValidationErrors;
    QList<ValidationError> m_dateValidationErrors;
    QList<ValidationError> m_emojiValidationErrors;
    ToastState m_toast;
    bool m_isSaving = false;

    SingleShotTimer *m_dateValidationTimer;
    SingleShotTimer *m_toastTimer;
    SingleShotTimer *m_reminderCollapseTimer;
};
