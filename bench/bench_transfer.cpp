// Importing a calendar file of 10,000 events (reading it with libical, checking the store for each
// event, one save through the event service) next to creating the same events through the event
// repository one by one, as the add screen does. Goal: at most 3 times the floor.
//
// The user has allowed notifications, so the import also schedules each event's notifications (the
// events lie ahead, from tomorrow on, so every offer and reminder is kept: about three requests an
// event); the floor stores the events only.

#include "appservices.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventrepositoryprotocol.h"
#include "icalendarformat.h"
#include "icalendarreader.h"
#include "icalendarwriter.h"
#include "tagrepositoryprotocol.h"
#include "transferservice.h"
#include "usernotificationcenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int eventCount = 10'000;
const QDateTime base(QDate::currentDate().addDays(1), QTime(0, 0), Qt::UTC);

QList<Event> events()
{
    QList<Event> list;
    list.reserve(eventCount);
    for (int i = 0; i < eventCount; ++i) {
        Event event = Event::newEvent(base);
        event.title = QStringLiteral("Event number %1").arg(i);
        event.emoji = QStringLiteral("🎉");
        event.date = base.addSecs(qint64(i) * 3700);
        event.reminderOption = ReminderOption(i % 4);
        list.append(event);
    }
    return list;
}

// The app over a temporary folder, with its system tags, as after the first start.
struct App
{
    QTemporaryDir dir;
    std::unique_ptr<AppServices> services;
    App()
    {
        services
            = std::make_unique<AppServices>(AppEnvironment::inFolder(dir.path(), nullptr, "Europe/Berlin"));
        services->countdownApp().loadStore();
        services->dependencyContainer().setupDefaultTags();
        services->notificationCenter().setAuthorizationStatus(
            UserNotificationCenter::AuthorizationStatus::authorized);
    }
};

const QString &calendarFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("events.ics"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(writeICalendar(events(), Calendar(QByteArrayLiteral("Europe/Berlin")), base));
        return file;
    }();
    return path;
}

void BM_import10000(benchmark::State &state)
{
    const QString file = calendarFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<App>();
        TransferService transfer(*app->services);
        state.ResumeTiming();
        const TransferOutcome outcome = transfer.importEvents(transfer.previewImport(file));
        state.PauseTiming();
        if (outcome.added != eventCount)
            state.SkipWithError("not every event was imported");
        // Each event has at least its offer and its "starting now" notification.
        if (app->services->notificationCenter().pendingRequests().size() < 2 * eventCount)
            state.SkipWithError("the events' notifications were not scheduled");
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_import10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_import10000_floor(benchmark::State &state)
{
    const QList<Event> list = events();
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<App>();
        EventRepositoryProtocol &repository = app->services->dependencyContainer().eventRepository();
        const Tag uncategorized = app->services->dependencyContainer().tagRepository().getDefaultTag();
        state.ResumeTiming();
        for (const Event &event : list)
            repository.createEventWithTags(event, { uncategorized });
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_import10000_floor)->Unit(benchmark::kMillisecond)->Iterations(1);
// One long content line (a huge DESCRIPTION or SUMMARY) up to the reader's bound: the time must grow
// with the line's length, not with its square (libical's own line reader took 4 s for 4 MB and over a
// minute for 16 MB).
void BM_readLongLine(benchmark::State &state)
{
    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:a@x\r\n"
                            "DTSTART:20260601T120000Z\r\nSUMMARY:"
        + QByteArray(state.range(0) - 64, 'a') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const Calendar calendar(QByteArrayLiteral("UTC"));
    for (auto _ : state) {
        const ICalendarReadResult read = readICalendar(text, calendar, base);
        if (read.entries.size() != 1)
            state.SkipWithError("the event was not read");
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_readLongLine)
    ->Arg(ICalendarFormat::maxLineBytes / 4)
    ->Arg(ICalendarFormat::maxLineBytes / 2)
    ->Arg(ICalendarFormat::maxLineBytes)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
