#pragma once

#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "event.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A store file written the way the app writes it, for the widget side to read.
class WidgetStoreFixture
{
public:
    WidgetStoreFixture() { QVERIFY(m_dir.isValid()); }

    QString storePath() const { return m_dir.filePath(QStringLiteral("EventModel.sqlite")); }
    QString folder() const { return m_dir.path(); }

    // Opens (and creates) the store for writing, as the app does.
    CoreDataEventRepository &repository()
    {
        if (!m_writer) {
            m_writer = std::make_unique<CoreDataStack>(storePath());
            m_repository = std::make_unique<CoreDataEventRepository>(m_writer->viewContext());
        }
        return *m_repository;
    }

    Event add(const QString &title, const QDateTime &date, CountMode mode = CountMode::countdown,
        bool archived = false)
    {
        Event event = Event::newEvent(date);
        event.title = title;
        event.emoji = QStringLiteral("⭐");
        event.date = date;
        event.countMode = mode;
        Event stored = repository().createEvent(event);
        if (archived) {
            repository().archiveEvent(stored);
            stored.isArchived = true;
        }
        return stored;
    }

    // Closes the writer, so that the file is complete on its own (no pending write-ahead log).
    void closeWriter()
    {
        m_repository.reset();
        m_writer.reset();
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CoreDataStack> m_writer;
    std::unique_ptr<CoreDataEventRepository> m_repository;
};
