/*
 * Keeps a picker's rows in step with a new tag list and a new selection, and reports to views the
 * smallest change it can find. setTags asks keepsOrder whether the tags present in both lists keep
 * their relative order. If they do not, the model resets. If they do, it removes rows whose ids
 * vanished, then walks the new list and inserts or updates rows in place. setSelection signals
 * only the rows whose selected state flipped, and data answers the selection role itself, passing
 * every other role to tagData.
 */
#include "tagchoicesmodel.h"

#include "event.h"
#include "tagpicking.h"

namespace {
bool sameId(const Tag &a, const Tag &b)
{
    return a.id == b.id;
}

// A linear search by id that returns -1 when the id is absent, so keepsOrder costs one scan of
// `to` per tag in `from`.
qsizetype indexOfId(const QList<Tag> &tags, const QUuid &id)
{
    for (qsizetype row = 0; row < tags.size(); ++row) {
        if (tags[row].id == id)
            return row;
    }
    return -1;
}

// Whether the tags both lists hold come in the same order in both.
bool keepsOrder(const QList<Tag> &from, const QList<Tag> &to)
{
    // `last` is where the previous shared tag sits in `to`, and tags missing from `to` are
    // skipped. With from A,B,C and to C,A, A is found at 1, B is skipped, and C is found at 0 < 1,
    // so the answer is false.
    qsizetype last = -1;
    for (const Tag &tag : from) {
        const qsizetype at = indexOfId(to, tag.id);
        if (at < 0)
            continue;
        if (at < last)
            return false;
        last = at;
    }
    return true;
}
} // namespace

TagChoicesModel::TagChoicesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TagChoicesModel::setTags(const QList<Tag> &tags)
{
    const qsizetype before = m_tags.size();
    if (!keepsOrder(m_tags, tags)) {
        beginResetModel();
        m_tags = tags;
        endResetModel();
    } else {
        // Removing from the bottom up keeps the rows not yet visited at their indices.
        for (qsizetype row = m_tags.size() - 1; row >= 0; --row) {
            if (indexOfId(tags, m_tags[row].id) >= 0)
                continue;
            beginRemoveRows({}, int(row), int(row));
            m_tags.removeAt(row);
            endRemoveRows();
        }
        // What is left is an ordered subsequence of `tags`: fill in the gaps in place.
        for (qsizetype row = 0; row < tags.size(); ++row) {
            // Example: m_tags A,C and tags A,B,C. A matches, C and B differ so B is inserted at 1,
            // and C then matches at 2. Rows past the end of m_tags are appended the same way.
            if (row < m_tags.size() && sameId(m_tags[row], tags[row])) {
                // Same id but other fields changed, such as the name: the row stays and every role
                // is signalled.
                if (m_tags[row] != tags[row]) {
                    m_tags[row] = tags[row];
                    emit dataChanged(index(int(row)), index(int(row)));
                }
                continue;
            }
            beginInsertRows({}, int(row), int(row));
            m_tags.insert(row, tags[row]);
            endInsertRows();
        }
    }
    // A reset that keeps the size emits no countChanged.
    if (m_tags.size() != before)
        emit countChanged();
}

void TagChoicesModel::setSelection(const QStringList &selection)
{
    if (selection == m_selection)
        return;
    // isSelected reads m_selection, so the old states must be captured before it is replaced.
    QList<bool> was;
    was.reserve(m_tags.size());
    for (const Tag &tag : std::as_const(m_tags))
        was.append(isSelected(tag));
    m_selection = selection;
    for (qsizetype row = 0; row < m_tags.size(); ++row) {
        if (isSelected(m_tags[row]) != was[row])
            emit dataChanged(index(int(row)), index(int(row)), { IsSelectedRole });
    }
}

bool TagChoicesModel::isSelected(const Tag &tag) const
{
    // The selection holds id strings, so the tag's id is turned into one before the lookup.
    return TagPicking::containsId(m_selection, uuidString(tag.id));
}

int TagChoicesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tags.size());
}

QVariant TagChoicesModel::data(const QModelIndex &index, int role) const
{
    // Indices that are out of range, or that belong to another model, yield an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Tag &tag = m_tags[index.row()];
    if (role == IsSelectedRole)
        return isSelected(tag);
    return tagData(tag, role);
}

QHash<int, QByteArray> TagChoicesModel::roleNames() const
{
    QHash<int, QByteArray> names = tagRoleNames();
    names.insert(IsSelectedRole, "isSelected");
    return names;
}
