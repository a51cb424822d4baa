#pragma once

#include "tag.h"
#include "tagroles.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The tags a tag view lists, in the order the tag service loaded them.
class TagListModel : public QAbstractListModel, public TagRoles
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tag lists come from the tag service")

public:
    explicit TagListModel(QObject *parent = nullptr);

    const QList<Tag> &tags() const { return m_tags; }
    // The same tags in the same order only refresh their rows; anything else resets the list.
    void setTags(const QList<Tag> &tags);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Tag> m_tags;
};
