/*
 * Exposes a list of events to views as a flat list model. Each mutator wraps its change in the
 * matching begin/end pair or in a dataChanged signal. countChanged fires whenever the size
 * changes. The data for each role comes from the EventRoles helpers.
 */
#include "eventlistmodel.h"

int EventListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : count();
}

QVariant EventListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index or a child index yields an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return eventData(m_events.at(index.row()), role);
}

QHash<int, QByteArray> EventListModel::roleNames() const
{
    return eventRoleNames();
}

void EventListModel::append(const QList<Event> &events)
{
    if (events.isEmpty())
        return;
    // For example, with 3 rows, appending 2 events announces rows 3 to 4.
    beginInsertRows(QModelIndex(), count(), count() + int(events.size()) - 1);
    m_events.append(events);
    endInsertRows();
    emit countChanged();
}

void EventListModel::replace(int row, const Event &event)
{
    Q_ASSERT(row >= 0 && row < count());
    // The row count is unchanged, so only dataChanged is emitted, not countChanged.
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
    // All rows from 0 to count()-1 are announced as removed in one step.
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    m_events.clear();
    endRemoveRows();
    emit countChanged();
}
