#include "eventlistmodel.h"

#include <QStringList>

#include <algorithm>

namespace {
QStringList tagNames(const Event &event)
{
    QStringList names;
    for (const Tag &tag : event.tags)
        names.append(tag.displayName());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

int EventListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant EventListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Event &event = m_events.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return event.title;
    case IdRole:
        return event.idString();
    case EmojiRole:
        return event.emoji;
    case DateRole:
        return event.date;
    case ColorRole:
        return rawValue(event.color);
    case CountModeRole:
        return rawValue(event.countMode);
    case TimeDisplayModeRole:
        return QString::fromUtf8(event.timeDisplayMode.toJson());
    case ReminderOptionRole:
        return rawValue(event.reminderOption);
    case IsArchivedRole:
        return event.isArchived;
    case SavedDateRole:
        return event.savedDate;
    case LastModifiedRole:
        return event.lastModified;
    case TagNamesRole:
        return tagNames(event);
    case EventRole:
        return eventData(event);
    default:
        return {};
    }
}

QHash<int, QByteArray> EventListModel::roleNames() const
{
    return {
        { IdRole, "eventId" },
        { TitleRole, "title" },
        { EmojiRole, "emoji" },
        { DateRole, "date" },
        { ColorRole, "color" },
        { CountModeRole, "countMode" },
        { TimeDisplayModeRole, "timeDisplayMode" },
        { ReminderOptionRole, "reminderOption" },
        { IsArchivedRole, "isArchived" },
        { SavedDateRole, "savedDate" },
        { LastModifiedRole, "lastModified" },
        { TagNamesRole, "tagNames" },
        { EventRole, "event" },
    };
}

QVariantMap EventListModel::eventData(const Event &event)
{
    return {
        { QStringLiteral("eventId"), event.idString() },
        { QStringLiteral("title"), event.title },
        { QStringLiteral("emoji"), event.emoji },
        { QStringLiteral("date"), event.date },
        { QStringLiteral("color"), rawValue(event.color) },
        { QStringLiteral("countMode"), rawValue(event.countMode) },
        { QStringLiteral("timeDisplayMode"), QString::fromUtf8(event.timeDisplayMode.toJson()) },
        { QStringLiteral("reminderOption"), rawValue(event.reminderOption) },
        { QStringLiteral("isArchived"), event.isArchived },
        { QStringLiteral("savedDate"), event.savedDate },
        { QStringLiteral("lastModified"), event.lastModified },
        { QStringLiteral("tagNames"), tagNames(event) },
    };
}

void EventListModel::append(const QList<Event> &events)
{
    if (events.isEmpty())
        return;
    beginInsertRows(QModelIndex(), count(), count() + int(events.size()) - 1);
    m_events.append(events);
    endInsertRows();
    emit countChanged();
}

void EventListModel::replace(int row, const Event &event)
{
    Q_ASSERT(row >= 0 && row < count());
    m_events[row] = event;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

void EventListModel::remove(int row)
{
    Q_ASSERT(row >= 0 && row < count());
    beginRemoveRows(QModelIndex(), row, row);
    m_events.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

void EventListModel::clear()
{
    if (m_events.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    m_events.clear();
    endRemoveRows();
    emit countChanged();
}
