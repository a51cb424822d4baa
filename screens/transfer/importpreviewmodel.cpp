/*
 * Turns the entries read from a calendar file into flat list rows for the import preview. Each row
 * holds a title, an emoji, a detail line, joined notes and whether the entry is left out.
 * setEntries rebuilds the whole list inside one model reset, so a view sees either the old rows or
 * the new ones, never a mix; clear empties it; data and roleNames expose the row fields to QML by
 * name.
 */
#include "importpreviewmodel.h"

#include "dateformat.h"

ImportPreviewModel::ImportPreviewModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ImportPreviewModel::setEntries(const QList<ICalendarEntry> &entries, const Calendar &calendar)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(entries.size());
    const QLocale locale;
    // Left-out entries first: they are what the user may want to look at.
    for (const bool skipped : { true, false }) {
        // The two passes keep each group in the order the entries came in.
        for (const ICalendarEntry &entry : entries) {
            if (entry.isSkipped() != skipped)
                continue;
            // A skipped row has no emoji and shows its skip reason in place of the date; an entry
            // with notes "a" and "b" gets the notes "a · b".
            m_rows.append({ entry.event.title, skipped ? QString() : entry.event.emoji,
                skipped ? entry.skipReason
                        : formatDate(entry.event.date, DateStyle::mediumDateTime, calendar, locale),
                entry.notes.join(QStringLiteral(" · ")), skipped });
        }
    }
    endResetModel();
}

void ImportPreviewModel::clear()
{
    // An empty list needs no reset, so the view gets no needless reset signal.
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case titleRole:
        return row.title;
    case emojiRole:
        return row.emoji;
    case detailRole:
        return row.detail;
    case notesRole:
        return row.notes;
    case skippedRole:
        return row.skipped;
    default:
        return {};
    }
}

QHash<int, QByteArray> ImportPreviewModel::roleNames() const
{
    return { { titleRole, "title" }, { emojiRole, "emoji" }, { detailRole, "detail" }, { notesRole, "notes" },
        { skippedRole, "skipped" } };
}
