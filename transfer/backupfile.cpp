/*
 * Turns backup contents into one indented JSON document and back. Writing emits the tags, then
 * each event with its sorted tag ids and, where one is recorded, its calendar origin, then only
 * the preferences that are set. Reading first checks size, format name and version in read(). Then
 * readContents walks the root with Reader objects that throw BadField naming the first bad field,
 * and read() turns that into the error, so contents are set only when every field passed. Tags are
 * read before events because each event's tag ids must resolve to a tag already read.
 */
#include "backupfile.h"

#include "icalendarorigin.h"
#include "storedinstant.h"
#include "tagvalidationservice.h"
#include "textrules.h"
#include "titlecleaner.h"
#include "titlevalidator.h"

#include <QCoreApplication>
#include <QHash>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>

namespace {
QString instantText(const QDateTime &instant)
{
    // Every instant is written in UTC with milliseconds; Reader::instant parses this same ISO form
    // and converts back to UTC, so a round trip keeps the instant to the millisecond.
    return instant.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject tagJson(const Tag &tag)
{
    return {
        { QStringLiteral("id"), uuidString(tag.id) },
        { QStringLiteral("name"), tag.name },
        { QStringLiteral("isSystemTag"), tag.isSystemTag },
        { QStringLiteral("createdDate"), instantText(tag.createdDate) },
        { QStringLiteral("lastModified"), instantText(tag.lastModified) },
    };
}

QJsonArray stringArray(const QStringList &values)
{
    QJsonArray array;
    for (const QString &value : values)
        array.append(value);
    return array;
}

QJsonObject originJson(const CalendarOrigin &origin)
{
    return {
        { QStringLiteral("uid"), origin.uid },
        { QStringLiteral("allDay"), origin.allDay },
        { QStringLiteral("start"), origin.start },
        { QStringLiteral("rrule"), origin.rrule },
        { QStringLiteral("exdates"), stringArray(origin.exdates) },
        { QStringLiteral("rdates"), stringArray(origin.rdates) },
    };
}

QJsonObject eventJson(const Event &event, const CalendarOrigin *origin)
{
    QJsonArray tagIds;
    QStringList ids;
    for (const Tag &tag : event.tags)
        ids.append(uuidString(tag.id));
    // Sorted as text so the same event writes its tags in the same order whatever order
    // `event.tags` iterates in, and two writes of the same contents give the same file.
    ids.sort();
    for (const QString &id : std::as_const(ids))
        tagIds.append(id);
    // `timeDisplayMode` is embedded as the object its own toJson text parses to; readContents
    // reserializes that object compactly and hands it to TimeDisplayMode::fromJson, so the two
    // forms must stay in step.
    QJsonObject json {
        { QStringLiteral("id"), uuidString(event.id) },
        { QStringLiteral("title"), event.title },
        { QStringLiteral("emoji"), event.emoji },
        { QStringLiteral("date"), instantText(event.date) },
        { QStringLiteral("color"), rawValue(event.color) },
        { QStringLiteral("countMode"), rawValue(event.countMode) },
        { QStringLiteral("timeDisplayMode"),
            QJsonDocument::fromJson(event.timeDisplayMode.toJson()).object() },
        { QStringLiteral("reminderOption"), rawValue(event.reminderOption) },
        { QStringLiteral("isArchived"), event.isArchived },
        { QStringLiteral("savedDate"), instantText(event.savedDate) },
        { QStringLiteral("lastModified"), instantText(event.lastModified) },
        { QStringLiteral("tags"), tagIds },
    };
    // The field is left out, not written empty, when the event has no origin: the same shape as
    // backups that have no origins at all.
    if (origin)
        json.insert(QStringLiteral("calendarOrigin"), originJson(*origin));
    return json;
}

QJsonObject preferencesJson(const BackupPreferences &p)
{
    // Only preferences that are set are written; the key names, including "AppTheme" for `theme`,
    // must match the ones readContents asks for.
    QJsonObject json;
    if (p.selectedCardStyle)
        json.insert(QStringLiteral("selectedCardStyle"), rawValue(*p.selectedCardStyle));
    if (p.theme)
        json.insert(QStringLiteral("AppTheme"), rawValue(*p.theme));
    if (p.sortOption)
        json.insert(QStringLiteral("selectedSortOption"), rawValue(*p.sortOption));
    if (p.hapticsEnabled)
        json.insert(QStringLiteral("hapticsEnabled"), *p.hapticsEnabled);
    if (p.showCompletedEvents)
        json.insert(QStringLiteral("showCompletedEvents"), *p.showCompletedEvents);
    if (p.hasCompletedOnboarding)
        json.insert(QStringLiteral("hasCompletedOnboarding"), *p.hasCompletedOnboarding);
    if (p.hasCreatedFirstEvent)
        json.insert(QStringLiteral("hasCreatedFirstEvent"), *p.hasCreatedFirstEvent);
    return json;
}

// Thrown inside reading with the field that is wrong; read() turns it into the message.
struct BadField
{
    // Already the full text of where the fault is, such as the translated "tag 2 (“name”)".
    QString where;
};

// Typed, strict access to one JSON object: each getter returns the value or throws BadField
// through fail(). `m_where` is a pattern whose %1 takes the key, so the Reader made for each tag,
// event, origin or the preferences names its faults precisely.
class Reader
{
public:
    Reader(const QJsonObject &object, QString where)
        : m_object(object)
        , m_where(std::move(where))
    {
    }

    // A missing key gives an undefined value and so fails like a non-string. With `allowEmpty`
    // false a blank or whitespace-only string fails, but the string returned is the untrimmed one.
    QString text(const char *key, bool allowEmpty = true) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isString() || (!allowEmpty && value.toString().trimmed().isEmpty()))
            fail(key);
        return value.toString();
    }
    bool boolean(const char *key) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        // Only JSON true or false pass; 0, 1 or the string "true" fail.
        if (!value.isBool())
            fail(key);
        return value.toBool();
    }
    QUuid id(const char *key) const
    {
        const auto id = uuidFromString(text(key));
        // A string that does not parse fails, and so does one that parses to a null uuid.
        if (!id || id->isNull())
            fail(key);
        return *id;
    }
    QDateTime instant(const char *key) const
    {
        const QDateTime instant = QDateTime::fromString(text(key), Qt::ISODateWithMs);
        // Whether the time fits the store is left to StoredInstant::isStorable; the value handed
        // out is always in UTC.
        if (!StoredInstant::isStorable(instant))
            fail(key);
        return instant.toUTC();
    }
    template <typename Option> Option option(const char *key) const
    {
        // The text must be one of the option's raw values, as rawValue writes them in eventJson
        // and preferencesJson.
        const auto option = fromRawValue<Option>(text(key));
        if (!option)
            fail(key);
        return *option;
    }
    template <typename Option> std::optional<Option> optionalOption(const char *key) const
    {
        // Only an absent key means not set; a key that is present, even as JSON null, must hold a
        // valid value or the read fails.
        if (!m_object.contains(QLatin1String(key)))
            return std::nullopt;
        return option<Option>(key);
    }
    std::optional<bool> optionalBool(const char *key) const
    {
        if (!m_object.contains(QLatin1String(key)))
            return std::nullopt;
        return boolean(key);
    }
    // Raw access for fields the typed getters cannot read; a missing key comes back undefined,
    // which callers test for optional fields.
    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }
    // Never returns, so each getter's check-then-use needs no else branch.
    [[noreturn]] void fail(const char *key) const { throw BadField { m_where.arg(QLatin1String(key)) }; }

private:
    QJsonObject m_object;
    QString m_where;
};

QJsonArray arrayOf(const QJsonObject &root, const char *key)
{
    const QJsonValue value = root.value(QLatin1String(key));
    // A top-level list that is missing or not an array fails with a message naming the list rather
    // than a field of an object.
    if (!value.isArray())
        throw BadField { QCoreApplication::translate("BackupFile", "the list “%1”").arg(QLatin1String(key)) };
    return value.toArray();
}

QJsonObject objectAt(const QJsonArray &array, int index, const QString &where)
{
    // `where` is the item's own name ("event 3"), since an item that is not an object has no field
    // to name.
    if (!array.at(index).isObject())
        throw BadField { where };
    return array.at(index).toObject();
}

bool isSystemTagName(const QString &name)
{
    // Compared without letter case against the stored name of each system tag kind.
    return std::any_of(allSystemTagKinds.cbegin(), allSystemTagKinds.cend(),
        [&](SystemTagKind kind) { return name.compare(storedName(kind), Qt::CaseInsensitive) == 0; });
}

// The title as the edit form takes it. Titles earlier imports stored with characters the form refuses
// (brackets, colons, emoji) or too short are brought to its rules and reported; an empty or overlong
// title no version of the app wrote, and the backup is refused for it.
QString checkedTitle(const Reader &reader, const QString &where, QStringList &notes)
{
    const QString title = reader.text("title");
    const TitleValidator rules;
    // Far beyond the longest title in user-perceived characters; not worth counting them.
    if (title.size() > 64 * rules.maxLength())
        reader.fail("title");
    // TitleValidator works on an Event, so an event holding only this title is validated.
    Event probe;
    probe.title = title;
    const QList<ValidationError> findings = rules.validate(probe);
    // Empty and overlong titles refuse the backup; any other finding is repaired below rather than
    // refused.
    if (findings.contains(ValidationError::emptyTitle())
        || findings.contains(ValidationError::titleTooLong(rules.maxLength())))
        reader.fail("title");
    if (findings.isEmpty())
        return title;
    // cleanTitle gets the translated fallback title and the form's length bounds; the note then
    // records old and new title under the event's name, such as "event 2".
    const CleanedTitle cleaned = cleanTitle(title,
        QCoreApplication::translate("BackupFile", "Untitled event"), rules.minLength(), rules.maxLength());
    notes.append(
        QCoreApplication::translate("BackupFile", "The title of %1 becomes “%2”: the form cannot save “%3”.")
            .arg(where, cleaned.title, title));
    return cleaned.title;
}

// The origin as a calendar file would give it: a day or UTC time of the store's years, a rule libical
// reads, within the reader's bounds.
CalendarOrigin checkedOrigin(const QJsonValue &value, const QString &where)
{
    // Faults inside the origin name the event and the origin's key, as in "event 4
    // (“calendarOrigin”: “rrule”)"; an origin that is not an object names only the field.
    const QString field = where + QStringLiteral(" (“calendarOrigin”: “%1”)");
    if (!value.isObject())
        throw BadField { where + QStringLiteral(" (“calendarOrigin”)") };
    const Reader reader(value.toObject(), field);
    // An absent list is empty; a present one must be an array of strings, and what those strings
    // hold is left to invalidField.
    const auto dates = [&](const char *key) {
        QStringList values;
        const QJsonValue list = reader.value(key);
        if (list.isUndefined())
            return values;
        if (!list.isArray())
            reader.fail(key);
        for (const QJsonValue &date : list.toArray()) {
            if (!date.isString())
                reader.fail(key);
            values.append(date.toString());
        }
        return values;
    };
    CalendarOrigin origin;
    origin.uid = reader.text("uid");
    origin.allDay = reader.boolean("allDay");
    // `start` and `rrule` may be absent and then read as empty strings, but a present one must be
    // a string.
    origin.start = reader.value("start").isUndefined() ? QString() : reader.text("start");
    origin.rrule = reader.value("rrule").isUndefined() ? QString() : reader.text("rrule");
    origin.exdates = dates("exdates");
    origin.rdates = dates("rdates");
    // invalidField returns the first key that breaks the calendar rules, or null; that key then
    // gets the same message as a type fault.
    if (const char *invalid = ICalendarOrigin::invalidField(origin))
        reader.fail(invalid);
    return origin;
}

BackupContents readContents(const QJsonObject &root, QStringList &notes)
{
    BackupContents contents;
    // createdAt is required; a backup without a storable one is refused.
    contents.createdAt
        = Reader(root, QCoreApplication::translate("BackupFile", "the field “%1”")).instant("createdAt");

    const QJsonArray tags = arrayOf(root, "tags");
    QHash<QUuid, Tag> tagsById;
    QSet<QString> names;
    for (int i = 0; i < tags.size(); ++i) {
        // Positions in messages count from 1, so the first tag is "tag 1".
        const QString where = QCoreApplication::translate("BackupFile", "tag %1").arg(i + 1);
        const Reader reader(objectAt(tags, i, where), where + QStringLiteral(" (“%1”)"));
        Tag tag;
        tag.id = reader.id("id");
        tag.name = reader.text("name", false);
        tag.isSystemTag = reader.boolean("isSystemTag");
        // Only the three system tags are system tags: one of another name could never be deleted.
        if (tag.isSystemTag && !isSystemTagName(tag.name))
            reader.fail("isSystemTag");
        tag.createdDate = reader.instant("createdDate");
        tag.lastModified = reader.instant("lastModified");
        // Names the store takes, unique in any letter case.
        if (!isStorableTagName(tag.name) || tag.name.size() > TagValidationService::maxLength
            || names.contains(tag.name.toLower()))
            reader.fail("name");
        // Events resolve tag ids through `tagsById`, so an id may name only one tag; a repeat
        // fails on "id".
        if (tagsById.contains(tag.id))
            reader.fail("id");
        // Names are recorded lowercase, so "Work" after "work" fails on "name".
        names.insert(tag.name.toLower());
        tagsById.insert(tag.id, tag);
        contents.tags.append(tag);
    }

    const QJsonArray events = arrayOf(root, "events");
    QSet<QUuid> eventIds;
    for (int i = 0; i < events.size(); ++i) {
        const QString where = QCoreApplication::translate("BackupFile", "event %1").arg(i + 1);
        const Reader reader(objectAt(events, i, where), where + QStringLiteral(" (“%1”)"));
        Event event;
        event.id = reader.id("id");
        // A repeated event id fails at once, before the rest of that event is read; origins are
        // keyed by event id too.
        if (eventIds.contains(event.id))
            reader.fail("id");
        eventIds.insert(event.id);
        // May append a note and return a repaired title; notes appended here stay in `notes` even
        // when a later field fails and read() reports an error.
        event.title = checkedTitle(reader, where, notes);
        event.emoji = reader.text("emoji");
        if (!isSingleEmoji(event.emoji))
            reader.fail("emoji");
        event.date = reader.instant("date");
        event.color = reader.option<EventColor>("color");
        event.countMode = reader.option<CountMode>("countMode");
        const QJsonValue mode = reader.value("timeDisplayMode");
        const auto timeDisplayMode = mode.isObject()
            ? TimeDisplayMode::fromJson(QJsonDocument(mode.toObject()).toJson(QJsonDocument::Compact))
            : std::nullopt;
        // A value that is not an object, or an object fromJson rejects, fails on
        // "timeDisplayMode".
        if (!timeDisplayMode)
            reader.fail("timeDisplayMode");
        event.timeDisplayMode = *timeDisplayMode;
        event.reminderOption = reader.option<ReminderOption>("reminderOption");
        event.isArchived = reader.boolean("isArchived");
        event.savedDate = reader.instant("savedDate");
        event.lastModified = reader.instant("lastModified");
        const QJsonValue tagIds = reader.value("tags");
        if (!tagIds.isArray())
            reader.fail("tags");
        // Each entry must be a uuid string naming a tag listed earlier in the file; the event
        // takes that tag's value from `tagsById`.
        for (const QJsonValue &tagId : tagIds.toArray()) {
            const auto id = tagId.isString() ? uuidFromString(tagId.toString()) : std::nullopt;
            if (!id || !tagsById.contains(*id))
                reader.fail("tags");
            event.tags.insert(tagsById.value(*id));
        }
        // The form lets an event carry at most two tags.
        if (event.tags.size() > 2)
            reader.fail("tags");
        // An origin is optional; when present it must pass checkedOrigin and is kept under the
        // event's id in `contents.origins`, not inside the event.
        if (const QJsonValue origin = reader.value("calendarOrigin"); !origin.isUndefined())
            contents.origins.insert(event.id, checkedOrigin(origin, where));
        contents.events.append(event);
    }

    const QJsonValue preferences = root.value(QLatin1String("preferences"));
    // A backup without preferences leaves every preference unset; one that has them may still
    // leave out any single key.
    if (!preferences.isUndefined()) {
        if (!preferences.isObject())
            throw BadField { QCoreApplication::translate("BackupFile", "the preferences") };
        const Reader reader(
            preferences.toObject(), QCoreApplication::translate("BackupFile", "the preference “%1”"));
        BackupPreferences &p = contents.preferences;
        p.selectedCardStyle = reader.optionalOption<EventCardStyle>("selectedCardStyle");
        p.theme = reader.optionalOption<Theme>("AppTheme");
        p.sortOption = reader.optionalOption<EventSortOption>("selectedSortOption");
        p.hapticsEnabled = reader.optionalBool("hapticsEnabled");
        p.showCompletedEvents = reader.optionalBool("showCompletedEvents");
        p.hasCompletedOnboarding = reader.optionalBool("hasCompletedOnboarding");
        p.hasCreatedFirstEvent = reader.optionalBool("hasCreatedFirstEvent");
    }
    return contents;
}
} // namespace

// Tags and events are written in list order. An origin is looked up for each event in `events`, so
// entries in `origins` under other ids are not written.
QByteArray BackupFile::write(const BackupContents &contents)
{
    QJsonArray tags;
    for (const Tag &tag : contents.tags)
        tags.append(tagJson(tag));
    QJsonArray events;
    for (const Event &event : contents.events) {
        const auto origin = contents.origins.constFind(event.id);
        events.append(eventJson(event, origin == contents.origins.cend() ? nullptr : &*origin));
    }
    const QJsonObject root {
        { QStringLiteral("format"), QLatin1String(formatName) },
        { QStringLiteral("formatVersion"), formatVersion },
        { QStringLiteral("createdAt"), instantText(contents.createdAt) },
        { QStringLiteral("tags"), tags },
        { QStringLiteral("events"), events },
        { QStringLiteral("preferences"), preferencesJson(contents.preferences) },
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

BackupReadResult BackupFile::read(const QByteArray &json)
{
    BackupReadResult result;
    // Checked before parsing, so an oversized file is never parsed; the message gives the limit in
    // whole megabytes.
    if (json.size() > maxFileBytes) {
        result.error = QCoreApplication::translate(
            "BackupFile", "This backup is larger than %1 MB; it was not restored.")
                           .arg(maxFileBytes / (1024 * 1024));
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // `object()` of a document that is not an object is empty, so taking it before the checks
    // below does no harm.
    const QJsonObject root = document.object();
    if (parseError.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QLatin1String("format")).toString() != QLatin1String(formatName)) {
        result.error = QCoreApplication::translate(
            "BackupFile", "This is not a Dayspark backup, or the file is damaged.");
        return result;
    }
    const QJsonValue version = root.value(QLatin1String("formatVersion"));
    // The version must be a whole JSON number of at least 1: the string "1", 0 or 1.5 are refused
    // as damaged, while 2 is reported as newer below.
    if (!version.isDouble() || version.toDouble() < 1
        || version.toDouble() != std::floor(version.toDouble())) {
        result.error = QCoreApplication::translate(
            "BackupFile", "This backup is damaged: its format version is missing.");
        return result;
    }
    if (version.toDouble() > formatVersion) {
        result.error = QCoreApplication::translate("BackupFile",
            "This backup was made by a newer version of Dayspark. Update the app to restore it.");
        return result;
    }
    try {
        // readContents throws BadField at the first bad field; `contents` is assigned only when it
        // returns, so on a throw it stays empty and only `error`, with any notes gathered so far,
        // is set.
        result.contents = readContents(root, result.notes);
    } catch (const BadField &bad) {
        result.error
            = QCoreApplication::translate("BackupFile", "This backup is damaged: %1 is missing or not valid.")
                  .arg(bad.where);
    }
    return result;
}
