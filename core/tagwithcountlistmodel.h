#pragma once

#include "tagroles.h"
#include "tagwithcount.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

// The chips of the tag filter strip: each offered tag, its count and whether it is selected.
class TagWithCountListModel : public QAbstractListModel, public TagRoles
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The offered tags come from a tag filter service")

public:
    enum OwnRole { CountRole = FirstOwnRole, IsSelectedRole };

    explicit TagWithCountListModel(QObject *parent = nullptr);

    const QList<TagWithCount> &items() const { return m_items; }
    // The same tags in the same order only refresh their rows, so the strip keeps its chips and its
    // scroll position while counts change; anything else resets the list.
    void setItems(const QList<TagWithCount> &items);
    // Selection is by whole tag value, as in the filter itself.
    void setSelectedTags(const QSet<Tag> &selected);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<TagWithCount> m_items;
    QSet<Tag> m_selected;
};
