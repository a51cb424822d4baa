#include "eventlistmodel.h"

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
        return QVariant::fromValue(toQml(event.color));
    case CountModeRole:
        return QVariant::fromValue(toQml(event.countMode));
    case TimeDisplayModeRole:
        return QVariant::fromValue(TimeDisplayModeValue(event.timeDisplayMode));
    case ReminderOptionRole:
        return QVariant::fromValue(toQml(event.reminderOption));
    case IsArchivedRole:
        return event.isArchived;
    case SavedDateRole:
        return event.savedDate;
    case LastModifiedRole:
        return event.lastModified;
    case TagNamesRole:
        return EventValue::tagNamesOf(event);
    case EventRole:
        return QVariant::fromValue(EventValue(event));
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
