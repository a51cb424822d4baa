#pragma once

#include "backupfile.h"
#include "importpreviewmodel.h"
#include "transfercommand.h"
#include "transferservice.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class AppServices;
class QJSEngine;
class QQmlEngine;

// The calendar and backup section of the settings: exporting and importing calendar files, backing up
// and restoring, from the section or handed over by a later start's command line. Reading a file runs
// off the main thread with its progress shown, so the window stays live with a long file; what would be
// imported is shown before anything is written, and a summary after. Failures become `message`, never an
// exception.
class CalendarAndBackupViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The one main() built over the app's services.
    QML_SINGLETON

public:
    enum class Phase {
        Idle,
        Reading, // a calendar file is being read; `progress` moves
        ImportPreview, // `preview` lists what would be added and left out
        RestorePreview, // `message` says what the backup holds
        Writing, // the one save of an import or restore
        Finished, // `message` is the summary
        Failed, // `message` says what went wrong; nothing was changed
    };
    Q_ENUM(Phase)

private:
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY phaseChanged)
    // 0 to 1 while reading; negative when the length of the work is not known.
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString message READ message NOTIFY phaseChanged)
    Q_PROPERTY(ImportPreviewModel *preview READ preview CONSTANT)
    // New events, updates of stored ones, and entries left out.
    Q_PROPERTY(int addCount READ addCount NOTIFY phaseChanged)
    Q_PROPERTY(int updateCount READ updateCount NOTIFY phaseChanged)
    Q_PROPERTY(int skipCount READ skipCount NOTIFY phaseChanged)
    // Where the file dialogs open: the user's documents folder, or home.
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)
    // What the save dialogs offer, in the start folder: a dialog given a bare name would open in the
    // program's working folder instead.
    Q_PROPERTY(QUrl suggestedCalendarFile READ suggestedCalendarFile CONSTANT)
    Q_PROPERTY(QUrl suggestedBackupFile READ suggestedBackupFile NOTIFY phaseChanged)

public:
    CalendarAndBackupViewModel(AppServices &services, QObject *parent = nullptr);
    ~CalendarAndBackupViewModel() override;

    static CalendarAndBackupViewModel *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Phase phase() const { return m_phase; }
    bool busy() const { return m_phase == Phase::Reading || m_phase == Phase::Writing; }
    qreal progress() const { return m_progress; }
    QString progressText() const;
    QString message() const { return m_message; }
    ImportPreviewModel *preview() { return &m_preview; }
    int addCount() const { return m_importPreview.addCount() - m_importPreview.updateCount(); }
    int updateCount() const { return m_importPreview.updateCount(); }
    int skipCount() const { return m_importPreview.skipCount(); }
    QUrl startFolder() const;
    QUrl suggestedCalendarFile() const;
    QUrl suggestedBackupFile() const;

    // Each is ignored while another operation is busy.
    Q_INVOKABLE void exportCalendar(const QUrl &file);
    // Starts reading; the preview follows.
    Q_INVOKABLE void chooseImportFile(const QUrl &file);
    Q_INVOKABLE void confirmImport();
    Q_INVOKABLE void backup(const QUrl &file);
    Q_INVOKABLE void chooseRestoreFile(const QUrl &file);
    Q_INVOKABLE void confirmRestore();
    // Leaves a preview, a summary or a failure; a file being read is read to the end and dropped.
    // Ignored while a command another start handed over runs: that start waits for its outcome.
    Q_INVOKABLE void dismiss();

    // What the command's start is answered: its exit code, what it printed and what went wrong.
    using CommandDone = std::function<void(int exitCode, const QString &output, const QString &errors)>;
    // Carries out a command a later start handed over to the running app. An import or restore is read
    // off the main thread with its progress shown here, then written in one save; the outcome shows
    // here as the summary and reaches `done`. Refused, at once, while another operation is under way
    // or waits for the user's confirmation.
    void runCommand(const TransferCommand &command, CommandDone done);

signals:
    void phaseChanged();
    void progressChanged();

private:
    void setPhase(Phase phase, const QString &message = {});
    void setProgress(int done, int total);
    // Reads the file of `command` on a thread of its own; `then` gets what it read, on the main thread,
    // unless dismiss() or a newer read came first.
    void readOffThread(const TransferCommand &command, std::function<void(TransferCommand::Input)> then);
    void finishReading(ICalendarReadResult result);
    void finishReadingBackup(BackupReadResult read);
    void finishWith(const TransferOutcome &outcome);

    std::unique_ptr<TransferService> m_transfer;
    Phase m_phase = Phase::Idle;
    QString m_message;
    qreal m_progress = -1;
    int m_done = 0;
    int m_total = 0;
    ImportPreview m_importPreview;
    std::optional<BackupContents> m_backup;
    ImportPreviewModel m_preview;
    QPointer<QThread> m_reader;
    // Tells a reader that finishes after dismiss() or a newer read that its result is not wanted.
    int m_readGeneration = 0;
    bool m_runningCommand = false;
};
