/*
 * Runs calendar export and import and backup and restore through one phase value: Reading,
 * ImportPreview or RestorePreview, Writing, Finished or Failed, and Idle after a dismissal. Reads
 * run on a worker thread made by `readOffThread`, which posts progress and its result back to this
 * object; a generation counter lets `dismiss` or a newer read drop late results. Writes run on the
 * main thread, queued behind a zero timer so the saving state is painted first. `runCommand`
 * serves transfer commands through the same steps and refuses while anything else is under way.
 */
#include "calendarandbackupviewmodel.h"

#include "appservices.h"
#include "dateformat.h"
#include "qmlinstance.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

namespace {
QString localPath(const QUrl &file)
{
    // A URL that is not a local file is passed on as its full text.
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}
} // namespace

CalendarAndBackupViewModel::CalendarAndBackupViewModel(AppServices &services, QObject *parent)
    : QObject(parent)
    , m_transfer(std::make_unique<TransferService>(services))
{
}

CalendarAndBackupViewModel::~CalendarAndBackupViewModel()
{
    // The reader touches nothing of ours but through queued calls; it only has to end first.
    if (m_reader)
        m_reader->wait();
}

CalendarAndBackupViewModel *CalendarAndBackupViewModel::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<CalendarAndBackupViewModel>::create(qmlEngine, jsEngine);
}

QString CalendarAndBackupViewModel::progressText() const
{
    if (m_phase == Phase::Writing)
        return tr("Saving…");
    if (m_phase != Phase::Reading)
        return {};
    // A total of 0 means the count is not known yet, as `readOffThread` sets it before each read.
    if (m_total == 0)
        return tr("Reading the file…");
    return tr("Reading event %1 of %2…").arg(QLocale().toString(m_done), QLocale().toString(m_total));
}

QUrl CalendarAndBackupViewModel::startFolder() const
{
    return UserFolders::startFolder(QStandardPaths::DocumentsLocation);
}

QUrl CalendarAndBackupViewModel::suggestedCalendarFile() const
{
    // The suggested calendar file sits in the start folder under a fixed name.
    return QUrl::fromLocalFile(QDir(startFolder().toLocalFile()).filePath(QStringLiteral("Dayspark.ics")));
}

QUrl CalendarAndBackupViewModel::suggestedBackupFile() const
{
    // Today in the calendar's zone names the file; the year is padded to four digits and the month
    // and day to two, so month 3 and day 5 give "-03-05".
    const Calendar::Components day = m_transfer->calendar().components(m_transfer->clock().now());
    const QString name = QStringLiteral("Dayspark backup %1-%2-%3.json")
                             .arg(day.year, 4, 10, QLatin1Char('0'))
                             .arg(day.month, 2, 10, QLatin1Char('0'))
                             .arg(day.day, 2, 10, QLatin1Char('0'));
    return QUrl::fromLocalFile(QDir(startFolder().toLocalFile()).filePath(name));
}

void CalendarAndBackupViewModel::setPhase(Phase phase, const QString &message)
{
    m_phase = phase;
    m_message = message;
    // Both signals go, since `progressText` depends on the phase as well as the counts.
    emit phaseChanged();
    emit progressChanged();
}

void CalendarAndBackupViewModel::setProgress(int done, int total)
{
    m_done = done;
    m_total = total;
    // Example: 30 of 120 gives 0.25; a total of 0 gives -1, which stands for an unknown total.
    m_progress = total > 0 ? qreal(done) / total : -1;
    emit progressChanged();
}

void CalendarAndBackupViewModel::finishWith(const TransferOutcome &outcome)
{
    // Drops any preview and parsed backup, so a finished transfer leaves nothing to confirm.
    m_importPreview = {};
    m_backup.reset();
    m_preview.clear();
    setPhase(outcome.succeeded ? Phase::Finished : Phase::Failed, outcome.message);
}

void CalendarAndBackupViewModel::exportCalendar(const QUrl &file)
{
    // Export runs at once on this thread and goes straight to Finished or Failed.
    if (busy())
        return;
    finishWith(m_transfer->exportICalendar(localPath(file)));
}

void CalendarAndBackupViewModel::chooseImportFile(const QUrl &file)
{
    // One reader at a time: a dismissed one still runs to its end.
    if (busy() || m_reader)
        return;
    // A missing calendar result becomes an empty read result, and `previewImport` decides what it
    // is worth.
    readOffThread(
        { TransferCommand::Kind::importICalendar, localPath(file) }, [this](TransferCommand::Input input) {
            finishReading(std::move(input.calendar).value_or(ICalendarReadResult {}));
        });
}

void CalendarAndBackupViewModel::readOffThread(
    const TransferCommand &command, std::function<void(TransferCommand::Input)> then)
{
    m_importPreview = {};
    m_backup.reset();
    m_preview.clear();
    setProgress(0, 0);
    setPhase(Phase::Reading);

    // Each read gets a new generation; queued progress and results from an older one are ignored.
    const int generation = ++m_readGeneration;
    // The zone and the time are read here and copied into the worker, so it works on copies of
    // them rather than on the calendar or the clock.
    const QByteArray zoneId = m_transfer->calendar().timeZoneId();
    const QDateTime now = m_transfer->clock().now();
    // The QPointer lets each queued call find out that the view model is gone and do nothing.
    QPointer<CalendarAndBackupViewModel> self(this);
    m_reader = QThread::create([self, generation, command, zoneId, now, then = std::move(then)] {
        int lastPercent = -1;
        auto progress = [&](int done, int total) {
            // A step for every percent is enough to move the bar without flooding the event loop.
            const int percent = total > 0 ? done * 100 / total : 0;
            if (percent == lastPercent)
                return;
            lastPercent = percent;
            // Queued to the view model's thread, since `self` lives there and the worker does not.
            QMetaObject::invokeMethod(self, [self, generation, done, total] {
                if (self && self->m_readGeneration == generation)
                    self->setProgress(done, total);
            });
        };
        TransferCommand::Input input = command.read(zoneId, now, progress);
        QMetaObject::invokeMethod(self, [self, generation, then, input = std::move(input)]() mutable {
            if (!self)
                return;
            // Its work is done and it is ending: the next read may start.
            if (self->m_reader) {
                // The worker posts this as its last step, so the wait only covers the thread's
                // exit; clearing `m_reader` lets the next read start.
                self->m_reader->wait();
                self->m_reader = nullptr;
            }
            // A result from a dismissed or superseded read is dropped, though the reader is still
            // cleared above.
            if (self->m_readGeneration == generation)
                then(std::move(input));
        });
    });
    // The thread object deletes itself once it has finished.
    connect(m_reader, &QThread::finished, m_reader, &QObject::deleteLater);
    m_reader->start();
}

void CalendarAndBackupViewModel::finishReading(ICalendarReadResult result)
{
    m_importPreview = m_transfer->previewImport(std::move(result));
    // A preview with an error keeps nothing and fails with that error as the message.
    if (!m_importPreview.error.isEmpty()) {
        const QString error = m_importPreview.error;
        m_importPreview = {};
        setPhase(Phase::Failed, error);
        return;
    }
    // The preview lists the entries in the app calendar's zone.
    m_preview.setEntries(m_importPreview.entries, m_transfer->calendar());
    setPhase(Phase::ImportPreview);
}

void CalendarAndBackupViewModel::confirmImport()
{
    // Only a shown preview can be confirmed; another tap while writing does nothing.
    if (m_phase != Phase::ImportPreview)
        return;
    setProgress(0, 0);
    setPhase(Phase::Writing);
    // From the event loop, so the window shows the saving state before the one save runs.
    QTimer::singleShot(0, this, [this] { finishWith(m_transfer->importEvents(m_importPreview)); });
}

void CalendarAndBackupViewModel::backup(const QUrl &file)
{
    if (busy())
        return;
    finishWith(m_transfer->backup(localPath(file)));
}

void CalendarAndBackupViewModel::chooseRestoreFile(const QUrl &file)
{
    if (busy() || m_reader)
        return;
    readOffThread({ TransferCommand::Kind::restore, localPath(file) }, [this](TransferCommand::Input input) {
        finishReadingBackup(std::move(input.backup).value_or(BackupReadResult {}));
    });
}

void CalendarAndBackupViewModel::finishReadingBackup(BackupReadResult read)
{
    // No contents means the read failed; its error becomes the failure message.
    if (!read.contents) {
        finishWith({ false, read.error });
        return;
    }
    m_backup = std::move(read.contents);
    const QString date
        = formatDate(m_backup->createdAt, DateStyle::mediumDateTime, m_transfer->calendar(), QLocale());
    QString summary
        = tr("This backup from %1 holds %2 events and %3 tags. Events you have are brought back to the "
             "backup's state, the others are added; nothing is added twice.")
              .arg(date)
              .arg(m_backup->events.size())
              .arg(m_backup->tags.size());
    // Each note from reading the backup adds its own line under the summary.
    for (const QString &note : std::as_const(read.notes))
        summary += u'\n' + note;
    setPhase(Phase::RestorePreview, summary);
}

void CalendarAndBackupViewModel::confirmRestore()
{
    // Confirming needs both the restore preview and the parsed backup it describes.
    if (m_phase != Phase::RestorePreview || !m_backup)
        return;
    setProgress(0, 0);
    setPhase(Phase::Writing);
    QTimer::singleShot(0, this, [this] { finishWith(m_transfer->restore(*m_backup)); });
}

void CalendarAndBackupViewModel::dismiss()
{
    // A running save or transfer command cannot be dismissed; a running read can, and the
    // generation bump drops its later result.
    if (m_phase == Phase::Writing || m_runningCommand)
        return;
    ++m_readGeneration;
    m_importPreview = {};
    m_backup.reset();
    m_preview.clear();
    setPhase(Phase::Idle);
}

void CalendarAndBackupViewModel::runCommand(const TransferCommand &command, CommandDone done)
{
    // `report` turns the outcome into the exit code and writes into the output and error texts,
    // which go to `done` together.
    const auto answer = [done](const TransferOutcome &outcome, const QString &printed) {
        QString output = printed;
        QString errors;
        QTextStream out(&output);
        QTextStream err(&errors);
        const int exitCode = TransferCommand::report(outcome, out, err);
        done(exitCode, output, errors);
    };
    // Refuses while any transfer runs or a preview waits for confirmation, so a command never
    // replaces what the user is looking at.
    if (busy() || m_reader || m_runningCommand || m_phase == Phase::ImportPreview
        || m_phase == Phase::RestorePreview) {
        answer({ false,
                   tr("Countdown is busy with another import or restore; try again once it is done or "
                      "cancelled in its settings.") },
            QString());
        return;
    }
    if (!command.writesStore()) {
        // Writing a file from the store is quick, and shows nothing here.
        QString printed;
        QTextStream out(&printed);
        // Carried out synchronously with no read input, and the phase is left as it is.
        const TransferOutcome outcome = command.carryOut(*m_transfer, {}, out);
        out.flush();
        answer(outcome, printed);
        return;
    }
    // Set before reading, so `dismiss` and further commands are refused until the save has
    // finished.
    m_runningCommand = true;
    // The command's read goes through the same worker and generation as the screen's own reads.
    readOffThread(command, [this, command, answer](TransferCommand::Input input) {
        setProgress(0, 0);
        setPhase(Phase::Writing);
        // From the event loop, so the window shows the saving state before the one save runs.
        QTimer::singleShot(0, this, [this, command, answer, input = std::move(input)]() mutable {
            QString printed;
            QTextStream out(&printed);
            const TransferOutcome outcome = command.carryOut(*m_transfer, std::move(input), out);
            out.flush();
            // Cleared before `finishWith`, so the final phase can be dismissed.
            m_runningCommand = false;
            finishWith(outcome);
            // The caller gets its reply only after the view model has left Writing.
            answer(outcome, printed);
        });
    });
}
