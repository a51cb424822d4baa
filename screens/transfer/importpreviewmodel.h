#pragma once

#include "calendar.h"
#include "icalendarreader.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The rows of an import preview: what will be added (with its date and notes) and what is left out
// (with why).
class ImportPreviewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The preview belongs to the calendar and backup view model.")

public:
    enum Role { titleRole = Qt::UserRole + 1, emojiRole, detailRole, notesRole, skippedRole };

    explicit ImportPreviewModel(QObject *parent = nullptr);

    void setEntries(const QList<ICalendarEntry> &entries, const Calendar &calendar);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        QString title;
        QString emoji;
        QString detail; // the date, or why it is left out
        QString notes;
        bool skipped = false;
    };
    QList<Row> m_rows;
};
