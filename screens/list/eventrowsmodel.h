#pragma once

#include "event.h"
#include "eventroles.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// A list of events a screen derived (sorted, filtered) as rows. A new list is applied as the smallest
// run of removals, moves, insertions and changes by event id, so each card keeps its delegate and
// animates in, out or to its new place instead of the whole list being rebuilt.
class EventRowsModel : public QAbstractListModel, public EventRoles
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Derived by a list's view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Event> &events() const { return m_events; }
    int count() const { return int(m_events.size()); }
    // The event of the row; an invalid value outside the rows.
    Q_INVOKABLE QVariant eventAt(int row) const;
    // The row of the event with this id, or -1.
    int rowOf(const QUuid &id) const;

    // Makes the rows equal to `events`; true when anything changed.
    bool setEvents(const QList<Event> &events);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<Event> m_events;
};
