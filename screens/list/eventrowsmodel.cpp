/*
 * Holds the rows and turns each new list into the signals a QML view needs. setEvents removes,
 * moves, inserts and updates rows by event id, while data and roleNames hand out each row's fields
 * through the shared role helpers.
 */
#include "eventrowsmodel.h"

#include "eventvalue.h"
#include "qmloptions.h"

#include <QSet>

QVariant EventRowsModel::eventAt(int row) const
{
    // Any row outside the list, including negative ones, gives a default EventValue instead of
    // failing.
    if (row < 0 || row >= m_events.size())
        return QVariant::fromValue(EventValue());
    return QVariant::fromValue(EventValue(m_events.at(row)));
}

int EventRowsModel::rowOf(const QUuid &id) const
{
    for (int row = 0; row < m_events.size(); ++row) {
        if (m_events.at(row).id == id)
            return row;
    }
    return -1;
}

bool EventRowsModel::setEvents(const QList<Event> &events)
{
    const int countBefore = count();
    bool changed = false;

    // Ids of the new list, so each old row is tested for survival without scanning the list.
    QSet<QUuid> wanted;
    for (const Event &event : events)
        wanted.insert(event.id);

    // Gone first, from the end, so the rows before stay where they are.
    for (int row = int(m_events.size()) - 1; row >= 0; --row) {
        if (wanted.contains(m_events.at(row).id))
            continue;
        beginRemoveRows({}, row, row);
        m_events.removeAt(row);
        endRemoveRows();
        changed = true;
    }

    // Then row by row: the event that belongs here is already here, further down, or new.
    for (int row = 0; row < events.size(); ++row) {
        const Event &event = events.at(row);
        // The same event is already in place; it is rewritten, with a change signal, only when its
        // fields differ.
        if (row < m_events.size() && m_events.at(row).id == event.id) {
            if (!(m_events.at(row) == event)) {
                m_events[row] = event;
                emit dataChanged(index(row), index(row));
                changed = true;
            }
            continue;
        }
        int from = -1;
        // When found, `from` is always below `row`, so the move is upward and `row` is a valid
        // destination for beginMoveRows.
        for (int later = row + 1; later < m_events.size(); ++later) {
            if (m_events.at(later).id == event.id) {
                from = later;
                break;
            }
        }
        if (from >= 0) {
            // For example, old rows A, B, C and new list C, A: removal drops B, leaving A, C; row
            // 0 wants C, found at row 1, moved to row 0; row 1 already holds A.
            beginMoveRows({}, from, from, {}, row);
            m_events.move(from, row);
            endMoveRows();
            if (!(m_events.at(row) == event)) {
                m_events[row] = event;
                emit dataChanged(index(row), index(row));
            }
        } else {
            beginInsertRows({}, row, row);
            m_events.insert(row, event);
            endInsertRows();
        }
        // A move or an insert always counts as a change, even when the fields are equal.
        changed = true;
    }

    // Only the size before and after is compared, so as many removals as insertions emit no
    // countChanged.
    if (count() != countBefore)
        emit countChanged();
    return changed;
}

int EventRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_events.size());
}

QVariant EventRowsModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes and indexes with a parent give an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return eventData(m_events.at(index.row()), role);
}

QHash<int, QByteArray> EventRowsModel::roleNames() const
{
    return eventRoleNames();
}
