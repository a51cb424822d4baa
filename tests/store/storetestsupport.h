#pragma once

#include "coredatastack.h"
#include "event.h"
#include "sqlitedatabase.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

// A fixed instant with a sub-second part, so that lost precision shows.
inline QDateTime testNow()
{
    return QDateTime(QDate(2026, 3, 5), QTime(9, 30, 15, 123), Qt::UTC);
}

inline Event makeEvent(const QString &title, const QDateTime &date)
{
    Event event = Event::newEvent(testNow());
    event.title = title;
    event.emoji = QStringLiteral("🎉");
    event.date = date;
    return event;
}

// Runs raw SQL on the stack's own connection, for damaging data and injecting failures.
inline void rawExecute(CoreDataStack &stack, const QByteArray &sql)
{
    stack.persistenceContainer().database().execute(sql);
}

// Makes every statement of `kind` ("INSERT", "UPDATE", "DELETE") on `table` fail with `message`.
inline void failOn(CoreDataStack &stack, const char *kind, const char *table, const char *message,
    const QByteArray &when = "1")
{
    rawExecute(stack,
        QByteArray("CREATE TEMP TRIGGER fail_") + kind + '_' + table + " BEFORE " + kind + " ON " + table
            + " WHEN " + when + " BEGIN SELECT RAISE(ABORT, '" + message + "'); END");
}

inline void stopFailing(CoreDataStack &stack, const char *kind, const char *table)
{
    rawExecute(stack, QByteArray("DROP TRIGGER temp.fail_") + kind + '_' + table);
}

// Events whose copy of their tag keys differs from the link table (should always be none).
inline qint64 linkedTagsOutOfStep(CoreDataStack &stack)
{
    return stack.persistenceContainer().database().queryInt(
        "SELECT count(*) FROM EventEntity WHERE linkedTags IS NOT "
        "(SELECT group_concat(tag) FROM EventTagLink WHERE event = EventEntity.pk)");
}
