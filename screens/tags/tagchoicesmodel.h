#pragma once

#include "tag.h"
#include "tagroles.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The tags a picker offers, each marked selected or not. A new list inserts and removes rows one by
// one where the remaining tags keep their order, so that rows come and go with their own transitions
// instead of the whole list being rebuilt.
class TagChoicesModel : public QAbstractListModel, public TagRoles
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A picker's view model owns its choices")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum OwnRole { IsSelectedRole = FirstOwnRole };

    explicit TagChoicesModel(QObject *parent = nullptr);

    const QList<Tag> &tags() const { return m_tags; }
    void setTags(const QList<Tag> &tags);
    QStringList selection() const { return m_selection; }
    void setSelection(const QStringList &selection);

    int count() const { return int(m_tags.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    bool isSelected(const Tag &tag) const;

    QList<Tag> m_tags;
    QStringList m_selection;
};
