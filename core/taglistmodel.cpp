/*
 * Exposes a list of tags to QML, with the roles and role names shared through TagRoles. setTags
 * keeps the rows when the new list has the same ids in the same order, and then signals only the
 * rows that changed; any other list resets the whole model.
 */
#include "taglistmodel.h"

TagListModel::TagListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TagListModel::setTags(const QList<Tag> &tags)
{
    // Row identity is the id. For example, going from [A, B] to [A, B'] with B renamed keeps both
    // rows and signals row 1, while [A, B] to [B, A] resets the model.
    const bool sameRows = tags.size() == m_tags.size()
        && std::equal(tags.cbegin(), tags.cend(), m_tags.cbegin(),
            [](const Tag &a, const Tag &b) { return a.id == b.id; });
    if (!sameRows) {
        beginResetModel();
        m_tags = tags;
        endResetModel();
        return;
    }
    for (qsizetype row = 0; row < tags.size(); ++row) {
        if (tags[row] == m_tags[row])
            continue;
        m_tags[row] = tags[row];
        // With no roles given, every role of the row counts as changed.
        emit dataChanged(index(int(row)), index(int(row)));
    }
}

int TagListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_tags.size());
}

QVariant TagListModel::data(const QModelIndex &index, int role) const
{
    // An out-of-range or foreign index yields an empty QVariant instead of reading past m_tags.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return tagData(m_tags[index.row()], role);
}

QHash<int, QByteArray> TagListModel::roleNames() const
{
    return tagRoleNames();
}
