#include "applook.h"
#include "appthemesettings.h"
#include "calendarandbackupviewmodel.h"
#include "dependencycontainer.h"
#include "eventrepositoryprotocol.h"
#include "qmlinstance.h"
#include "screentestapp.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <tuple>

using Phase = CalendarAndBackupViewModel::Phase;

namespace {
QUrl fixture()
{
    return QUrl::fromLocalFile(QStringLiteral(FIXTURES "/other-calendar.ics"));
}
} // namespace

class TestCalendarAndBackup : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenTestApp> m_app;
    std::unique_ptr<CalendarAndBackupViewModel> m_viewModel;

    QList<Event> stored()
    {
        return m_app->app.services.dependencyContainer().eventRepository().fetchEvents();
    }
    // Reading runs on a thread of its own; its end arrives through the event loop.
    bool waitForPhase(Phase phase)
    {
        return QTest::qWaitFor([&] { return m_viewModel->phase() == phase; }, 10000);
    }
    QString file(const char *name) const { return m_app->app.dir.filePath(QLatin1String(name)); }

private slots:
    void initTestCase() { AppLook::apply(); }
    void init()
    {
        m_app = std::make_unique<ScreenTestApp>();
        m_app->app.services.dependencyContainer().setupDefaultTags();
        m_viewModel = std::make_unique<CalendarAndBackupViewModel>(m_app->app.services);
        QmlInstance<CalendarAndBackupViewModel>::set(m_viewModel.get());
    }
    void cleanup()
    {
        QmlInstance<CalendarAndBackupViewModel>::set(nullptr);
        m_viewModel.reset();
        m_app.reset();
    }

    // Reading moves the progress to the end, the preview lists every entry, and confirming writes
    // once and ends in the summary.
    void importGoesThroughPreviewToSummary()
    {
        QAbstractItemModelTester tester(m_viewModel->preview());
        QSignalSpy progress(m_viewModel.get(), &CalendarAndBackupViewModel::progressChanged);
        m_viewModel->chooseImportFile(fixture());
        QCOMPARE(m_viewModel->phase(), Phase::Reading);
        QVERIFY(m_viewModel->busy());
        QVERIFY(waitForPhase(Phase::ImportPreview));
        QVERIFY(!m_viewModel->busy());
        QVERIFY(progress.size() >= 2);
        QCOMPARE(m_viewModel->progress(), 1.0);
        QCOMPARE(m_viewModel->addCount(), 4);
        QCOMPARE(m_viewModel->skipCount(), 2);
        ImportPreviewModel *preview = m_viewModel->preview();
        QCOMPARE(preview->rowCount(), 6);
        // What is left out comes first, with why.
        QVERIFY(preview->index(0).data(ImportPreviewModel::skippedRole).toBool());
        QVERIFY(!preview->index(5).data(ImportPreviewModel::skippedRole).toBool());
        QVERIFY(stored().isEmpty()); // nothing before the user confirms

        m_viewModel->confirmImport();
        QCOMPARE(m_viewModel->phase(), Phase::Writing);
        QVERIFY(waitForPhase(Phase::Finished));
        QCOMPARE(m_viewModel->message(), QStringLiteral("Added 4 events, skipped 2."));
        QCOMPARE(stored().size(), 4);
        QCOMPARE(preview->rowCount(), 0);

        m_viewModel->dismiss();
        QCOMPARE(m_viewModel->phase(), Phase::Idle);
    }

    void dismissedPreviewWritesNothing()
    {
        m_viewModel->chooseImportFile(fixture());
        QVERIFY(waitForPhase(Phase::ImportPreview));
        m_viewModel->dismiss();
        QCOMPARE(m_viewModel->phase(), Phase::Idle);
        m_viewModel->confirmImport(); // no preview any more
        QCOMPARE(m_viewModel->phase(), Phase::Idle);
        QVERIFY(stored().isEmpty());
    }

    void failuresEndInAMessage_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("asBackup");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a calendar")
            << QByteArray("hello") << false << QStringLiteral("This is not a calendar file.");
        QTest::newRow("truncated calendar")
            << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEV") << false
            << QStringLiteral("The calendar file is incomplete or damaged.");
        QTest::newRow("damaged backup")
            << QByteArray("{\"format\":") << true
            << QStringLiteral("This is not a Dayspark backup, or the file is damaged.");
    }
    void failuresEndInAMessage()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, asBackup);
        QFETCH(QString, message);
        QFile bad(file("bad"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(contents);
        bad.close();
        if (asBackup) {
            m_viewModel->chooseRestoreFile(QUrl::fromLocalFile(file("bad")));
        } else {
            m_viewModel->chooseImportFile(QUrl::fromLocalFile(file("bad")));
        }
        QVERIFY(waitForPhase(Phase::Failed));
        QCOMPARE(m_viewModel->message(), message);
        QVERIFY(stored().isEmpty());
    }

    void backupAndRestore()
    {
        m_viewModel->chooseImportFile(fixture());
        QVERIFY(waitForPhase(Phase::ImportPreview));
        m_viewModel->confirmImport();
        QVERIFY(waitForPhase(Phase::Finished));

        m_viewModel->backup(QUrl::fromLocalFile(file("backup.json")));
        QCOMPARE(m_viewModel->phase(), Phase::Finished);
        QCOMPARE(m_viewModel->message(), QStringLiteral("Backed up 4 events."));

        m_viewModel->chooseRestoreFile(QUrl::fromLocalFile(file("backup.json")));
        QCOMPARE(m_viewModel->phase(), Phase::Reading); // off the main thread, as an import
        QVERIFY(waitForPhase(Phase::RestorePreview));
        QVERIFY(m_viewModel->message().contains(QLatin1String("4 events")));
        m_viewModel->confirmRestore();
        QVERIFY(waitForPhase(Phase::Finished));
        QCOMPARE(m_viewModel->message(), QStringLiteral("Restored: 0 added, 0 updated, 4 unchanged."));
    }

    // A later start's import runs here: read off the main thread with the progress in the section,
    // written in one save, and answered with what the command line prints.
    void aHandedOverImportShowsHereAndAnswers()
    {
        std::optional<std::tuple<int, QString, QString>> answer;
        m_viewModel->runCommand({ TransferCommand::Kind::importICalendar, fixture().toLocalFile() },
            [&](int exitCode, const QString &output, const QString &errors) {
                answer.emplace(exitCode, output, errors);
            });
        QCOMPARE(m_viewModel->phase(), Phase::Reading);
        QVERIFY(m_viewModel->busy());
        QVERIFY(!answer);

        // Meanwhile the section, and another start, wait their turn; the user cannot drop the command.
        m_viewModel->dismiss();
        QCOMPARE(m_viewModel->phase(), Phase::Reading);
        std::optional<std::tuple<int, QString, QString>> refused;
        m_viewModel->runCommand({ TransferCommand::Kind::restore, file("backup.json") },
            [&](int exitCode, const QString &output, const QString &errors) {
                refused.emplace(exitCode, output, errors);
            });
        QVERIFY(refused);
        QCOMPARE(std::get<0>(*refused), int(TransferCommand::failed));
        QVERIFY(std::get<2>(*refused).contains(QLatin1String("busy")));

        QVERIFY(waitForPhase(Phase::Finished));
        QVERIFY(answer);
        const auto [exitCode, output, errors] = *answer;
        QCOMPARE(exitCode, int(TransferCommand::succeeded));
        QVERIFY2(output.endsWith(QLatin1String("Added 4 events, skipped 2.\n")), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("No start date")), qPrintable(output)); // the preview
        QVERIFY(errors.isEmpty());
        QCOMPARE(m_viewModel->message(), QStringLiteral("Added 4 events, skipped 2."));
        QCOMPARE(stored().size(), 4);
    }

    // What is not a regular file ends in a message here and in the answer, and changes nothing; a
    // preview waiting for the user is not taken over by another start.
    void aHandedOverCommandIsRefusedWithoutHarm()
    {
        std::optional<std::pair<int, QString>> answer;
        const auto keep
            = [&](int exitCode, const QString &, const QString &errors) { answer.emplace(exitCode, errors); };
        m_viewModel->runCommand({ TransferCommand::Kind::restore, QStringLiteral("/dev/urandom") }, keep);
        QVERIFY(waitForPhase(Phase::Failed));
        QVERIFY(answer);
        QCOMPARE(answer->first, int(TransferCommand::failed));
        QVERIFY2(answer->second.contains(QLatin1String("is not a regular file")), qPrintable(answer->second));
        QVERIFY(m_viewModel->message().contains(QLatin1String("is not a regular file")));
        QVERIFY(stored().isEmpty());

        m_viewModel->chooseImportFile(fixture());
        QVERIFY(waitForPhase(Phase::ImportPreview));
        answer.reset();
        m_viewModel->runCommand({ TransferCommand::Kind::importICalendar, fixture().toLocalFile() }, keep);
        QVERIFY(answer);
        QCOMPARE(answer->first, int(TransferCommand::failed));
        QCOMPARE(m_viewModel->phase(), Phase::ImportPreview);
        QCOMPARE(m_viewModel->addCount(), 4);
        QVERIFY(stored().isEmpty());
    }

    // The save dialogs are save dialogs with a button that says so, and the dialogs Qt draws above
    // the screens (where the desktop offers none) take the window's look, which follows the app's
    // light or dark theme as the screens do. (That the dialog then reads "Save" and is dark is seen in
    // the real window; Qt's own dialog does not open under the offscreen platform of the tests.)
    void saveDialogsSaveInTheAppsLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void saveDialogsSaveInTheAppsLook()
    {
        QFETCH(bool, dark);
        m_app->app.services.countdownApp().appThemeSettings()->setTheme(dark ? Theme::dark : Theme::light);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent windowComponent(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Dayspark/Screens/CountdownWindow.qml")));
        std::unique_ptr<QObject> window(windowComponent.create());
        QVERIFY2(window, qPrintable(windowComponent.errorString()));
        // The fallback style draws Qt's dialogs in the window's palette: dark text on a light window
        // or light text on a dark one.
        const auto paletteColor = [&window](const char *role) {
            return QQmlProperty(
                window.get(), QStringLiteral("palette.") + QLatin1String(role), qmlContext(window.get()))
                .read()
                .value<QColor>();
        };
        QTRY_COMPARE(paletteColor("window").lightnessF() < 0.5, dark);
        QCOMPARE(paletteColor("base").lightnessF() < 0.5, dark);
        QCOMPARE(paletteColor("windowText").lightnessF() > 0.5, dark);
        QCOMPARE(paletteColor("buttonText").lightnessF() > 0.5, dark);

        QQmlComponent sectionComponent(&engine);
        sectionComponent.setData(
            "import Dayspark.Screens\nCalendarAndBackupSection { width: 390 }\n", QUrl());
        std::unique_ptr<QObject> section(sectionComponent.create());
        QVERIFY2(section, qPrintable(sectionComponent.errorString()));
        for (const char *name : { "exportDialog", "backupDialog" }) {
            QObject *dialog = section->findChild<QObject *>(QLatin1String(name));
            QVERIFY(dialog);
            QCOMPARE(dialog->property("fileMode").toInt(), 2); // FileDialog.SaveFile
            QCOMPARE(dialog->property("acceptLabel").toString(), QStringLiteral("Save"));
        }
    }

    // The section shows the state and hands the user's choice to the view model.
    void sectionShowsPreviewAndConfirms()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import Dayspark.Screens\nCalendarAndBackupSection { width: 390 }\n", QUrl());
        std::unique_ptr<QObject> section(component.create());
        QVERIFY2(section, qPrintable(component.errorString()));
        auto *status = section->findChild<QQuickItem *>(QStringLiteral("status"));
        QVERIFY(status);
        QVERIFY(!status->isVisible());

        m_viewModel->chooseImportFile(fixture());
        QVERIFY(status->isVisible());
        QVERIFY(waitForPhase(Phase::ImportPreview));
        auto *title = section->findChild<QObject *>(QStringLiteral("previewTitle"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("4 to add, 2 left out"));
        auto *confirm = section->findChild<QObject *>(QStringLiteral("confirmButton"));
        QVERIFY(confirm->property("visible").toBool());
        QMetaObject::invokeMethod(confirm, "clicked");
        QVERIFY(waitForPhase(Phase::Finished));
        QCOMPARE(section->findChild<QObject *>(QStringLiteral("message"))->property("text").toString(),
            QStringLiteral("Added 4 events, skipped 2."));
    }
};

QTEST_MAIN(TestCalendarAndBackup)
#include "tst_calendarandbackup.moc"
