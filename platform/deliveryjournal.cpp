/*
 * Records in a JSON file which notification requests are being delivered and which have been
 * shown. Each entry is keyed by identifier and trigger minute. load replaces the in-memory list
 * with the file's readable entries. Every mutating call rewrites the whole file only when the list
 * changed and returns what JsonFile::write returns; it returns an empty string when nothing
 * changed.
 */
#include "deliveryjournal.h"

#include "jsonfile.h"
#include "notificationrequestjson.h"

#include <QJsonArray>

namespace {
const QString entriesKey = QStringLiteral("entries");
const QString stateKey = QStringLiteral("state");
const QString requestKey = QStringLiteral("request");
const QString delivering = QStringLiteral("delivering");
const QString shown = QStringLiteral("shown");
} // namespace

DeliveryJournal::DeliveryJournal(QString path)
    : m_path(std::move(path))
{
}

QString DeliveryJournal::keyOf(const NotificationRequest &request)
{
    const CalendarNotificationTrigger &t = request.trigger;
    // Identifier "a" triggered on 2026-3-5 at 9:07 gives "a@2026-03-05T09:07". Two requests with
    // the same identifier and minute share a key, so only the first one is kept.
    return QStringLiteral("%1@%2-%3-%4T%5:%6")
        .arg(request.identifier)
        .arg(t.year, 4, 10, QLatin1Char('0'))
        .arg(t.month, 2, 10, QLatin1Char('0'))
        .arg(t.day, 2, 10, QLatin1Char('0'))
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'));
}

void DeliveryJournal::load()
{
    // An entry that cannot be read is dropped: its request is still pending if the app has not
    // finished with it, and is then delivered again rather than lost.
    m_entries.clear();
    const QJsonObject root = JsonFile::read(m_path).value_or(QJsonObject());
    for (const QJsonValue &value : root.value(entriesKey).toArray()) {
        const QJsonObject object = value.toObject();
        const QString state = object.value(stateKey).toString();
        const auto request = NotificationJson::toRequest(object.value(requestKey));
        // Entries with an unknown state are dropped, along with those whose request cannot be
        // read.
        if (!request || (state != delivering && state != shown))
            continue;
        const QString key = keyOf(*request);
        // When the file holds a key twice, the first entry wins.
        if (find(key))
            continue;
        m_entries.append({ key, state == shown ? State::shown : State::delivering, *request });
    }
}

// The pointer goes into m_entries and is valid only until the list next changes.
const DeliveryJournal::Entry *DeliveryJournal::find(const QString &key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

QString DeliveryJournal::beginDelivering(const QList<NotificationRequest> &requests)
{
    bool changed = false;
    for (const NotificationRequest &request : requests) {
        const QString key = keyOf(request);
        // Requests already in the journal keep their entry, so an entry already marked shown stays
        // shown when delivery is retried.
        if (find(key))
            continue;
        m_entries.append({ key, State::delivering, request });
        changed = true;
    }
    return changed ? save() : QString();
}

QString DeliveryJournal::markShown(const QString &key)
{
    for (Entry &entry : m_entries) {
        // Only the first entry with the key is changed. A key that is already shown or unknown
        // causes no save.
        if (entry.key == key && entry.state != State::shown) {
            entry.state = State::shown;
            return save();
        }
    }
    return {};
}

QString DeliveryJournal::keepOnly(const std::function<bool(const Entry &)> &keep)
{
    // removeIf returns the number of entries removed, so the file is rewritten only when something
    // was dropped.
    const auto removed = m_entries.removeIf([&](const Entry &entry) { return !keep(entry); });
    return removed > 0 ? save() : QString();
}

QString DeliveryJournal::save() const
{
    QJsonArray list;
    for (const Entry &entry : m_entries) {
        list.append(QJsonObject { { stateKey, entry.state == State::shown ? shown : delivering },
            { requestKey, NotificationJson::fromRequest(entry.request) } });
    }
    return JsonFile::write(m_path, QJsonObject { { entriesKey, list } });
}
