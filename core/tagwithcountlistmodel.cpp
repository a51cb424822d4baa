/*
 * Lists the filter strip's tags with their counts and selection state for QML. setItems resets
 * only when the ids or their order change; otherwise it signals just the rows whose count or tag
 * differs. setSelectedTags keeps its own copy of the selection and signals only the selection role
 * of rows that flipped. data serves the two own roles and hands every other role to the shared tag
 * roles.
 */
#include "tagwithcountlistmodel.h"

TagWithCountListModel::TagWithCountListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TagWithCountListModel::setItems(const QList<TagWithCount> &items)
{
    // TagWithCount compares by id only, which is exactly the "same rows" question.
    if (items != m_items) {
        beginResetModel();
        m_items = items;
        endResetModel();
        return;
    }
    for (qsizetype row = 0; row < items.size(); ++row) {
        // Example: with the same ids and one count going from 2 to 3, only that row is signalled,
        // and unchanged rows are skipped.
        if (items[row].count == m_items[row].count && items[row].tag == m_items[row].tag)
            continue;
        m_items[row] = items[row];
        emit dataChanged(index(int(row)), index(int(row)));
    }
}

void TagWithCountListModel::setSelectedTags(const QSet<Tag> &selected)
{
    // The old set is kept to tell which rows changed selection; selected tags that have no row
    // cause no signal.
    const QSet<Tag> previous = std::exchange(m_selected, selected);
    for (qsizetype row = 0; row < m_items.size(); ++row) {
        const Tag &tag = m_items[row].tag;
        if (previous.contains(tag) != m_selected.contains(tag))
            emit dataChanged(index(int(row)), index(int(row)), { IsSelectedRole });
    }
}

int TagWithCountListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant TagWithCountListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TagWithCount &item = m_items[index.row()];
    // Own roles are answered here; anything else, display included, comes from the tag itself.
    switch (role) {
    case CountRole:
        return item.count;
    case IsSelectedRole:
        return m_selected.contains(item.tag);
    default:
        return tagData(item.tag, role);
    }
}

QHash<int, QByteArray> TagWithCountListModel::roleNames() const
{
    QHash<int, QByteArray> names = tagRoleNames();
    names.insert(CountRole, "count");
    names.insert(IsSelectedRole, "isSelected");
    return names;
}
