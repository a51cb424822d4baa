#pragma once

#include "event.h"
#include "eventroles.h"
#include "eventvalue.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The event service's loaded events as rows, so that a list can animate each insertion, removal and
// change instead of redrawing everything. Only the event service changes it.
class EventListModel : public QAbstractListModel, public EventRoles
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The event service owns its list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Event> &events() const { return m_events; }
    int count() const { return int(m_events.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const QList<Event> &events);
    void replace(int row, const Event &event);
    void remove(int row);
    void clear();

signals:
    void countChanged();

private:
    QList<Event> m_events;
};
