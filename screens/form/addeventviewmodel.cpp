/*
 * The add and edit form of one event: every setter and select method edits the working copy
 * m_event, while m_startingEvent keeps the event as loaded so hasUnsavedChanges can compare the
 * two. Validation runs per field through the validation service, and each field's error list feeds
 * its error text and an error toast. save validates the whole event, hands a copy to the event
 * service and waits for its callback to reach finishSave, which ends the save and asks the screen
 * to close. Three single-shot timers delay date validation, hide the toast and collapse the
 * reminder section.
 */
#include "addeventviewmodel.h"

#include "clock.h"
#include "dependencycontainer.h"
#include "errors.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "hapticservice.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "reviewtriggermanager.h"
#include "singleshottimer.h"
#include "tagservice.h"
#include "timesource.h"
#include "userpreferences.h"
#include "validationfield.h"
#include "wallclockticker.h"
#include "widgetconfigurationservice.h"
#include "widgetdatelabel.h"
#include "widgettimedisplayservice.h"

#include <QCoreApplication>

namespace {
// Builds the default dependencies from the shared container; members of Dependencies not listed
// here keep their default values.
AddEventViewModel::Dependencies fromContainer()
{
    DependencyContainer &container = DependencyContainer::shared();
    return { container.eventService(), container.tagService(), container.widgetConfigurationService(),
        container.environment().clock, container.environment().calendar, &container.eventRepository() };
}

// setDate starts this timer again on each accepted change, so validateDate runs half a second
// after a date change instead of on every step of the picker.
constexpr int dateValidationDelayMs = 500;
// How long a toast stays up before m_toastTimer hides it.
constexpr int toastDurationMs = 2000;
// The pause after a reminder choice before the reminder section folds up again.
constexpr int reminderCollapseDelayMs = 300;
} // namespace

// The constructor for QML: it takes its services from the shared container.
AddEventViewModel::AddEventViewModel(QObject *parent)
    : AddEventViewModel(fromContainer(), parent)
{
}

// makeTimer reads m_timerFactory, and m_startingEvent copies m_event, so both rely on those
// members being initialised before the timers and the starting event.
AddEventViewModel::AddEventViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_eventService(dependencies.eventService)
    , m_tagService(dependencies.tagService)
    , m_widgetConfigurationService(dependencies.widgetConfigurationService)
    , m_clock(dependencies.clock)
    , m_calendar(dependencies.calendar)
    , m_eventRepository(dependencies.eventRepository)
    , m_timerFactory(std::move(dependencies.makeTimer))
    , m_validationService(dependencies.clock, dependencies.calendar)
    , m_scrollTracker(new ScrollTrackingService({}, this))
    , m_event(Event::newEvent(dependencies.clock.now()))
    , m_startingEvent(m_event)
    , m_dateValidationTimer(makeTimer())
    , m_toastTimer(makeTimer())
    , m_reminderCollapseTimer(makeTimer())
{
    // When the delay after the last date change runs out, the date's errors are worked out again.
    connect(m_dateValidationTimer, &SingleShotTimer::timeout, this, &AddEventViewModel::validateDate);
    connect(&m_toast, &ToastState::changed, this, &AddEventViewModel::toastChanged);
    connect(m_toastTimer, &SingleShotTimer::timeout, this, [this] { setShowingToast(false); });
    connect(m_reminderCollapseTimer, &SingleShotTimer::timeout, this, [this] { setReminderExpanded(false); });
    // The widget preview is derived from m_event, so every change to the event also tells QML that
    // the preview changed.
    connect(this, &AddEventViewModel::eventChanged, this, &AddEventViewModel::widgetPreviewChanged);
}

AddEventViewModel::~AddEventViewModel() = default;

// The fixed emoji choices of the picker, in the order it shows them.
QStringList AddEventViewModel::emojis()
{
    return {
        QStringLiteral("🎂"),
        QStringLiteral("🎉"),
        QStringLiteral("🎊"),
        QStringLiteral("🎈"),
        QStringLiteral("🎁"),
        QStringLiteral("❤️"),
        QStringLiteral("💕"),
        QStringLiteral("🌟"),
        QStringLiteral("⭐"),
        QStringLiteral("✨"),
        QStringLiteral("🏆"),
        QStringLiteral("🎯"),
        QStringLiteral("🚀"),
        QStringLiteral("🌈"),
        QStringLiteral("🔥"),
        QStringLiteral("💎"),
        QStringLiteral("🎭"),
        QStringLiteral("🎪"),
        QStringLiteral("🎨"),
        QStringLiteral("🎵"),
        QStringLiteral("🎸"),
        QStringLiteral("🏖️"),
        QStringLiteral("🌺"),
        QStringLiteral("🌸"),
        QStringLiteral("🦋"),
        QStringLiteral("🐶"),
        QStringLiteral("🐱"),
        QStringLiteral("☀️"),
        QStringLiteral("🌙"),
        QStringLiteral("💰"),
        QStringLiteral("🍰"),
        QStringLiteral("🍕"),
        QStringLiteral("☕"),
        QStringLiteral("🏡"),
        QStringLiteral("✈️"),
        QStringLiteral("🎓"),
    };
}

// EventColor values as ints for QML; selectColor turns an int back with optionFromQml and ignores
// any value that matches no colour.
QList<int> AddEventViewModel::swatchColors()
{
    QList<int> colors;
    for (EventColor color : allCases<EventColor>())
        colors.append(int(color));
    return colors;
}

// Every time unit as an int, for the unit toggles that toggleUnit reads back.
QList<int> AddEventViewModel::allUnits()
{
    QList<int> units;
    for (TimeUnit unit : TimeUnits::all())
        units.append(int(unit));
    return units;
}

// The event is looked for first among the event service's loaded events, then in the repository; a
// repository error becomes an error toast. An id that does not parse, or one found in neither
// place, leaves the form with a new event dated now. setEvent also resets the starting event, so a
// freshly loaded event has no unsaved changes.
void AddEventViewModel::setEditingEventId(const QString &eventId)
{
    if (eventId == m_editingEventId)
        return;
    m_editingEventId = eventId;
    m_eventToEdit.reset();
    const std::optional<QUuid> id = uuidFromString(eventId);
    if (id) {
        for (const Event &event : m_eventService.events()) {
            if (event.id == *id) {
                m_eventToEdit = event;
                break;
            }
        }
        if (!m_eventToEdit && m_eventRepository) {
            try {
                m_eventToEdit = m_eventRepository->fetchEvent(*id);
            } catch (const AppError &error) {
                showToast(error.localizedDescription(), ToastState::ToastType::Error);
            }
        }
    }
    setEvent(m_eventToEdit ? *m_eventToEdit : Event::newEvent(m_clock.now()));
    // Only a custom display mode carries units; in any other mode the previous unit choice stays
    // in m_selectedUnits.
    if (m_event.timeDisplayMode.isCustom()) {
        m_selectedUnits = m_event.timeDisplayMode.selectedUnits();
        emit selectedUnitsChanged();
    }
    emit selectedTagIdsChanged();
    emit editingEventIdChanged();
}

QString AddEventViewModel::screenTitle() const
{
    return isEditing() ? tr("Edit Event") : tr("Add Event");
}

void AddEventViewModel::setUserPreferences(UserPreferences *preferences)
{
    if (preferences == m_userPreferences)
        return;
    m_userPreferences = preferences;
    emit servicesChanged();
}

void AddEventViewModel::setNotificationService(NotificationService *service)
{
    if (service == m_notificationService)
        return;
    m_notificationService = service;
    emit servicesChanged();
}

void AddEventViewModel::setHapticService(HapticService *service)
{
    if (service == m_hapticService)
        return;
    m_hapticService = service;
    emit servicesChanged();
}

void AddEventViewModel::setReviewTriggerManager(ReviewTriggerManager *manager)
{
    if (manager == m_reviewTriggerManager)
        return;
    m_reviewTriggerManager = manager;
    emit servicesChanged();
}

void AddEventViewModel::setTimeSource(TimeSource *timeSource)
{
    if (timeSource == m_timeSource)
        return;
    // The tick connection of the old time source is dropped before the new one is connected, so
    // the preview never listens to two tickers.
    disconnect(m_tickConnection);
    m_timeSource = timeSource;
    // The sample's phrase counts seconds near the event and just past it, as the card beside it
    // does: it follows every second of the shared ticker.
    if (timeSource) {
        m_tickConnection = timeSource->ticker().connectTick(
            WallClockTicker::Period::second, this, [this] { emit widgetPreviewChanged(); });
    }
    emit servicesChanged();
    emit widgetPreviewChanged();
}

// A trailing newline stands for the Return key: "Party\n" stores the title "Party", validates it
// and emits titleEditingFinished. Only one newline is removed.
void AddEventViewModel::setTitle(const QString &title)
{
    QString text = title;
    const bool returnPressed = text.endsWith(QLatin1Char('\n'));
    if (returnPressed)
        text.chop(1);
    if (text != m_event.title) {
        m_event.title = text;
        emit eventChanged();
    }
    if (returnPressed) {
        validateTitle();
        emit titleEditingFinished();
    }
}

void AddEventViewModel::setDate(const QDateTime &date)
{
    // An invalid date, or the same date again, changes nothing and starts no validation.
    if (!date.isValid() || date == m_event.date)
        return;
    m_event.date = date;
    // The count mode is worked out again against the current time: a date in the future counts
    // down.
    updateCountMode();
    emit eventChanged();
    m_dateValidationTimer->start(dateValidationDelayMs);
}

QList<int> AddEventViewModel::selectedUnits() const
{
    QList<int> units;
    for (TimeUnit unit : m_selectedUnits)
        units.append(int(unit));
    return units;
}

// The tags are a set, so they are sorted by name here to give QML the same order every time.
QStringList AddEventViewModel::selectedTagIds() const
{
    QList<Tag> tags = m_event.tags.values();
    std::sort(tags.begin(), tags.end(), [](const Tag &a, const Tag &b) { return a.name < b.name; });
    QStringList ids;
    for (const Tag &tag : tags)
        ids.append(uuidString(tag.id));
    return ids;
}

// Ids that do not parse are skipped, and an id found neither on the event nor in the tag service's
// list is dropped. Nothing is emitted when the resulting set equals the current one.
void AddEventViewModel::setSelectedTagIds(const QStringList &tagIds)
{
    QSet<Tag> tags;
    for (const QString &text : tagIds) {
        const std::optional<QUuid> id = uuidFromString(text);
        if (!id)
            continue;
        // A tag the event already carries keeps its value even when the tag list has not loaded it.
        auto match = [&](const Tag &tag) { return tag.id == *id; };
        const auto carried = std::find_if(m_event.tags.cbegin(), m_event.tags.cend(), match);
        if (carried != m_event.tags.cend()) {
            tags.insert(*carried);
            continue;
        }
        const QList<Tag> &known = m_tagService.tags();
        const auto listed = std::find_if(known.cbegin(), known.cend(), match);
        if (listed != known.cend())
            tags.insert(*listed);
    }
    if (tags == m_event.tags)
        return;
    m_event.tags = tags;
    emit selectedTagIdsChanged();
    emit eventChanged();
}

QString AddEventViewModel::countLineText() const
{
    return m_event.countMode == CountMode::countdown ? tr("Counting down to event")
                                                     : tr("Counting up from event");
}

QString AddEventViewModel::countLineSymbol() const
{
    return m_event.countMode == CountMode::countdown ? QStringLiteral("clock.arrow.circlepath")
                                                     : QStringLiteral("clock.badge.checkmark");
}

bool AddEventViewModel::isDateAhead() const
{
    return m_event.date > m_clock.now();
}

// Only oneDay and oneWeek have their own text; every other option reads as whenFinished.
QString AddEventViewModel::reminderSummary() const
{
    switch (m_event.reminderOption) {
    case ReminderOption::oneDay:
    case ReminderOption::oneWeek:
        return displayName(m_event.reminderOption);
    default:
        return displayName(ReminderOption::whenFinished);
    }
}

void AddEventViewModel::setReminderExpanded(bool expanded)
{
    if (expanded == m_isReminderExpanded)
        return;
    m_isReminderExpanded = expanded;
    emit isReminderExpandedChanged();
}

QString AddEventViewModel::titleError() const
{
    // Only the first error of the field is shown.
    return m_titleValidationErrors.isEmpty() ? QString() : m_titleValidationErrors.constFirst().message();
}

QString AddEventViewModel::dateError() const
{
    return m_dateValidationErrors.isEmpty() ? QString() : m_dateValidationErrors.constFirst().message();
}

QString AddEventViewModel::emojiError() const
{
    return m_emojiValidationErrors.isEmpty() ? QString() : m_emojiValidationErrors.constFirst().message();
}

bool AddEventViewModel::hasValidationErrors() const
{
    return !withoutKeptDate(m_validationService.validate(m_event)).isEmpty();
}

// While editing, if the date still equals the stored event's date, the "too far in the future"
// finding is removed, so the kept date alone never blocks a save.
QList<ValidationError> AddEventViewModel::withoutKeptDate(QList<ValidationError> findings) const
{
    if (m_eventToEdit && m_event.date == m_eventToEdit->date)
        findings.removeIf([](const ValidationError &finding) {
            return finding.kind() == ValidationError::Kind::dateTooFarInFuture;
        });
    return findings;
}

// The preview phrase is worked out on a copy without reminder and tags, so those two fields never
// change it.
QString AddEventViewModel::widgetPhrase() const
{
    Event sample = m_event;
    sample.reminderOption = ReminderOption::whenFinished;
    sample.tags.clear();
    return WidgetTimeDisplayService(m_calendar).widgetTimeDisplay(sample, m_clock.now()).displayText;
}

QString AddEventViewModel::widgetDateLabel() const
{
    // Without a time source the default locale is used.
    const QLocale locale = m_timeSource ? m_timeSource->locale() : QLocale();
    return ::widgetDateLabel(m_event.date, m_clock.now(), m_calendar, locale);
}

// Every toast here plays the warning haptic, whatever its type, and is hidden after
// toastDurationMs.
void AddEventViewModel::showToast(const QString &message, ToastState::ToastType type)
{
    m_toast.show(message, type);
    if (m_hapticService)
        m_hapticService->notifyWarning();
    m_toastTimer->start(toastDurationMs);
}

// Time may have passed since the form was built, so the count mode is checked again against the
// clock when the screen appears.
void AddEventViewModel::appear()
{
    updateCountMode();
    emit eventChanged();
}

void AddEventViewModel::validateTitle()
{
    m_titleValidationErrors = m_validationService.validate(ValidationField::title, m_event);
    emit validationChanged();
    showFirstError(m_titleValidationErrors, tr("Title validation error"));
}

void AddEventViewModel::validateDate()
{
    m_dateValidationErrors = withoutKeptDate(m_validationService.validate(ValidationField::date, m_event));
    emit validationChanged();
    showFirstError(m_dateValidationErrors, tr("Date validation error"));
}

// The haptic plays even when the same emoji is tapped again. The emoji is validated again only
// while it shows an error, so the error clears once a valid emoji is chosen.
void AddEventViewModel::selectEmoji(const QString &emoji)
{
    lightImpact();
    if (emoji == m_event.emoji)
        return;
    m_event.emoji = emoji;
    if (!m_emojiValidationErrors.isEmpty()) {
        m_emojiValidationErrors = m_validationService.validate(ValidationField::emoji, m_event);
        emit validationChanged();
    }
    emit eventChanged();
}

void AddEventViewModel::selectColor(int color)
{
    // Ints that match no colour are ignored without a haptic.
    const std::optional<EventColor> chosen = optionFromQml<EventColor>(color);
    if (!chosen)
        return;
    lightImpact();
    if (*chosen == m_event.color)
        return;
    m_event.color = *chosen;
    emit eventChanged();
}

void AddEventViewModel::selectDynamicMode()
{
    if (m_event.timeDisplayMode.isDynamic())
        return;
    m_event.timeDisplayMode = TimeDisplayMode::dynamic();
    emit eventChanged();
}

void AddEventViewModel::selectCustomMode()
{
    // The mode is built from the units chosen so far, which may be none.
    const TimeDisplayMode mode = TimeDisplayMode::custom(m_selectedUnits);
    if (mode == m_event.timeDisplayMode)
        return;
    m_event.timeDisplayMode = mode;
    emit eventChanged();
}

// The unit set changes in either mode, but it reaches the event only in custom mode; in dynamic
// mode the choice waits until selectCustomMode uses it.
void AddEventViewModel::toggleUnit(int unit)
{
    const std::optional<TimeUnit> chosen = optionFromQml<TimeUnit>(unit);
    if (!chosen)
        return;
    if (m_selectedUnits.contains(*chosen))
        m_selectedUnits.remove(*chosen);
    else
        m_selectedUnits.insert(*chosen);
    emit selectedUnitsChanged();
    // An empty choice is stored as it is; the section says so under the units.
    if (m_event.timeDisplayMode.isCustom()) {
        m_event.timeDisplayMode = TimeDisplayMode::custom(m_selectedUnits);
        emit eventChanged();
    }
}

void AddEventViewModel::toggleReminderExpanded()
{
    lightImpact();
    setReminderExpanded(!m_isReminderExpanded);
}

void AddEventViewModel::selectReminder(int option)
{
    const std::optional<ReminderOption> chosen = optionFromQml<ReminderOption>(option);
    // Only oneDay and oneWeek can be chosen here; any other value, or one that matches no option,
    // is ignored.
    if (!chosen || (*chosen != ReminderOption::oneDay && *chosen != ReminderOption::oneWeek))
        return;
    NotificationPermissionService *permission
        = m_notificationService ? m_notificationService->permissionService() : nullptr;
    if (permission && !permission->isPermissionGranted()) {
        // The choice stands whatever the answer; a refusal only earns the hint.
        QPointer<AddEventViewModel> self(this);
        permission->requestPermission([self](bool granted) {
            if (self && !granted) {
                self->showToast(
                    tr("Notification permission is required for reminders. Please enable in Settings."),
                    ToastState::ToastType::Error);
            }
        });
    }
    // Choosing the selected option again turns the reminder off: oneDay chosen twice leaves
    // whenFinished.
    m_event.reminderOption = *chosen == m_event.reminderOption ? ReminderOption::whenFinished : *chosen;
    emit eventChanged();
    lightImpact();
    m_reminderCollapseTimer->start(reminderCollapseDelayMs);
}

// The date picker's upper bound: one calendar year from now.
QDateTime AddEventViewModel::latestSelectableDate() const
{
    const QDateTime now = m_clock.now();
    return m_calendar.adding(now, Calendar::Unit::year, 1);
}

void AddEventViewModel::save()
{
    // While a save is waiting for the event service, further taps on save are ignored.
    if (m_isSaving)
        return;
    if (m_hapticService)
        m_hapticService->mediumImpact();
    const QList<ValidationError> errors = withoutKeptDate(m_validationService.validate(m_event));
    // When the event fails, all three field lists are worked out again, so every faulty field
    // shows its error and not only the one edited last.
    if (!errors.isEmpty()) {
        m_titleValidationErrors = m_validationService.validate(ValidationField::title, m_event);
        m_dateValidationErrors
            = withoutKeptDate(m_validationService.validate(ValidationField::date, m_event));
        m_emojiValidationErrors = m_validationService.validate(ValidationField::emoji, m_event);
        emit validationChanged();
        showFirstError(errors, tr("Validation error"));
        return;
    }
    // Without a notification service nothing is saved and the generic validation text is shown.
    if (!m_notificationService) {
        failSave(tr("Validation error"));
        return;
    }
    m_isSaving = true;
    emit isSavingChanged();
    // The service gets a copy taken now, so edits made while the save waits do not reach it.
    const Event working = m_event;
    const bool creating = !isEditing();
    QPointer<AddEventViewModel> self(this);
    // The event service finishes once the notifications are scheduled, which may wait for the
    // user's answer to the permission question; the screen stays until then.
    auto finished = [self, id = working.id, creating] {
        if (self)
            self->finishSave(id, creating);
    };
    try {
        if (creating)
            m_eventService.createEvent(working, *m_notificationService, finished);
        else
            m_eventService.updateEvent(working, *m_notificationService, finished);
    } catch (const AppError &error) {
        // A thrown error ends the save and makes m_isSaving false again, so the user can retry.
        failSave(error.localizedDescription());
    }
}

void AddEventViewModel::close()
{
    lightImpact();
    emit closeRequested();
}

// Compares the working event with the starting one, field by field.
bool AddEventViewModel::hasUnsavedChanges() const
{
    // The count mode follows the date and the save stamps, so neither counts as a change of its own.
    const Event &now = m_event;
    const Event &then = m_startingEvent;
    return now.title != then.title || now.emoji != then.emoji || now.date != then.date
        || now.color != then.color || now.timeDisplayMode != then.timeDisplayMode
        || now.reminderOption != then.reminderOption || now.tags != then.tags;
}

void AddEventViewModel::lightImpact()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
}

// Loading an event also makes it the starting point for unsaved changes and clears every field's
// errors.
void AddEventViewModel::setEvent(const Event &event)
{
    m_event = event;
    m_startingEvent = event;
    m_titleValidationErrors.clear();
    m_dateValidationErrors.clear();
    m_emojiValidationErrors.clear();
    emit validationChanged();
    emit eventChanged();
}

void AddEventViewModel::updateCountMode()
{
    // A date equal to the current time counts up.
    m_event.countMode = m_event.date > m_clock.now() ? CountMode::countdown : CountMode::countup;
}

void AddEventViewModel::showFirstError(const QList<ValidationError> &errors, const QString &fallback)
{
    // An empty list shows nothing; an error with an empty message shows the fallback text instead.
    if (errors.isEmpty())
        return;
    const QString message = errors.constFirst().message();
    showToast(message.isEmpty() ? fallback : message, ToastState::ToastType::Error);
}

void AddEventViewModel::finishSave(const QUuid &eventId, bool created)
{
    // Only the first event ever created asks for a review; the preference is set at once, so later
    // creates skip this.
    if (created && m_userPreferences && !m_userPreferences->hasCreatedFirstEvent()) {
        emit reviewRequested();
        m_userPreferences->setHasCreatedFirstEvent(true);
        if (m_reviewTriggerManager)
            m_reviewTriggerManager->recordFirstEventReview();
    }
    if (m_hapticService)
        m_hapticService->notifySuccess();
    // The saved event's id is handed to the widget configuration service after both creates and
    // updates.
    m_widgetConfigurationService.addWidgetEvent(eventId);
    m_isSaving = false;
    emit isSavingChanged();
    emit closeRequested();
}

void AddEventViewModel::failSave(const QString &message)
{
    m_isSaving = false;
    emit isSavingChanged();
    showToast(message, ToastState::ToastType::Error);
}

// Tests can give their own timer factory; otherwise an event-loop timer is made. Either way the
// timer is given this object as its parent.
SingleShotTimer *AddEventViewModel::makeTimer()
{
    if (m_timerFactory)
        return m_timerFactory(this);
    return new EventLoopSingleShotTimer(this);
}
