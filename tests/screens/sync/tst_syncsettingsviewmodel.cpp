/*
 * Tests SyncSettingsViewModel over a FakeSyncControl that records each call it receives as a
 * string in `calls` and lets the test set status, account, progress, error text and calendar
 * choices directly. Each test builds a SyncSettings fixture, drives either the fake or the view
 * model's actions, and checks the page, status text, tone, progress and flags the view model
 * derives. Time comes from a test clock the test advances, and the minute ticker's listener count
 * shows when the view model listens for minutes. The default locale is fixed in initTestCase so
 * the expected texts and number formats compare exactly.
 */
#include "apptestfixture.h"
#include "fakesynccontrol.h"
#include "syncsettingsviewmodel.h"
#include "wallclockticker.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using Status = SyncControl::Status;
using Page = SyncSettingsViewModel::Page;
using Tone = SyncSettingsViewModel::Tone;

namespace {
// The section over a fake account, on a clock the test moves.
struct SyncSettings
{
    // The view model is declared last, so the app and the fake it takes in its constructor already
    // exist; members are built in declaration order.
    SyncSettings()
        : viewModel(&control, app.clock, app.services.ticker())
    {
    }
    QDateTime now() const { return app.clock.now(); }
    // addAccount comes first because it opens the form page the setters fill.
    void fillForm(const QString &server, const QString &user, const QString &password)
    {
        viewModel.addAccount();
        viewModel.setServerAddress(server);
        viewModel.setUserName(user);
        viewModel.setPassword(password);
    }

    // Supplies the clock the tests advance and the minute ticker the view model listens to.
    TestApp app;
    FakeSyncControl control;
    SyncSettingsViewModel viewModel;
};

// URL is the test server's host followed by `path`, so the chosen calendar's full address can be
// checked.
CalendarInfo calendar(const char *path, const char *name)
{
    CalendarInfo info;
    info.url = QUrl(QStringLiteral("https://dav.example.org") + QLatin1String(path));
    info.displayName = QString::fromUtf8(name);
    return info;
}
} // namespace

class TestSyncSettingsViewModel : public QObject
{
    Q_OBJECT

private slots:
    // US English makes the count in the uploading row read 1,000 with a comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void statusInWords_data()
    {
        QTest::addColumn<Status>("status");
        // Seconds before now of the last sync; negative: none.
        QTest::addColumn<int>("lastSyncAgo");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Page>("page");
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<qreal>("progress");
        QTest::addColumn<bool>("canSyncNow");

        // canSyncNow is true only in the idle, offline and refused rows; every other row expects
        // false.
        QTest::newRow("no account") << Status::notSetUp << -1 << 0 << 0 << "Not set up" << Page::NotSetUp
                                    << Tone::Normal << -1.0 << false;
        QTest::newRow("setting up") << Status::settingUp << -1 << 0 << 0 << "Connecting…" << Page::Form
                                    << Tone::Busy << -1.0 << false;
        QTest::newRow("choosing a calendar")
            << Status::choosingCalendar << -1 << 0 << 0 << "Choose the calendar for your countdowns"
            << Page::ChoosingCalendar << Tone::Attention << -1.0 << false;
        QTest::newRow("never synced") << Status::idle << -1 << 0 << 0 << "Not synced yet" << Page::Account
                                      << Tone::Normal << -1.0 << true;
        // 59 seconds is still just now, while 60 seconds is already one minute.
        QTest::newRow("seconds ago") << Status::idle << 59 << 0 << 0 << "Synced just now" << Page::Account
                                     << Tone::Normal << -1.0 << true;
        QTest::newRow("a minute ago") << Status::idle << 60 << 0 << 0 << "Synced 1 minute ago"
                                      << Page::Account << Tone::Normal << -1.0 << true;
        // 179 seconds reads as 2 minutes, and 3 hours 59 seconds as 3 hours, so elapsed time is
        // cut down to whole units, not rounded.
        QTest::newRow("two minutes ago") << Status::idle << 179 << 0 << 0 << "Synced 2 minutes ago"
                                         << Page::Account << Tone::Normal << -1.0 << true;
        QTest::newRow("hours ago") << Status::idle << 3 * 3600 + 59 << 0 << 0 << "Synced 3 hours ago"
                                   << Page::Account << Tone::Normal << -1.0 << true;
        QTest::newRow("a day ago") << Status::idle << 86'400 << 0 << 0 << "Synced 1 day ago" << Page::Account
                                   << Tone::Normal << -1.0 << true;
        // Syncing with a total of 0 shows no count, and progress is -1, meaning no bar.
        QTest::newRow("listing") << Status::syncing << 10 << 0 << 0 << "Syncing…" << Page::Account
                                 << Tone::Busy << -1.0 << false;
        // Progress is done over total: 250 / 1000 = 0.25.
        QTest::newRow("uploading") << Status::syncing << 10 << 250 << 1000 << "Syncing… 250 of 1,000"
                                   << Page::Account << Tone::Busy << 0.25 << false;
        QTest::newRow("offline") << Status::offline << 10 << 0 << 0
                                 << "Offline — will sync when the network is back" << Page::Account
                                 << Tone::Attention << -1.0 << true;
        QTest::newRow("password needed") << Status::passwordNeeded << 10 << 0 << 0 << "Password needed"
                                         << Page::Account << Tone::Attention << -1.0 << false;
        QTest::newRow("refused") << Status::failed << 10 << 0 << 0 << "The server refused: 403 Forbidden"
                                 << Page::Account << Tone::Problem << -1.0 << true;
        // An emptied server gives the Problem tone and turns off sync now.
        QTest::newRow("server emptied")
            << Status::serverEmptied << 10 << 0 << 0
            << "The calendar on the server is empty. Nothing was deleted on this device." << Page::Account
            << Tone::Problem << -1.0 << false;
    }
    void statusInWords()
    {
        QFETCH(Status, status);
        QFETCH(int, lastSyncAgo);
        QFETCH(int, done);
        QFETCH(int, total);
        SyncSettings settings;
        settings.control.setAccount(QStringLiteral("https://dav.example.org/dav/"), QStringLiteral("alice"),
            QStringLiteral("Countdowns"));
        if (lastSyncAgo >= 0)
            settings.control.setLastSync(settings.now().addSecs(-lastSyncAgo));
        // Error text and progress are set in every row, so the expected texts show that the error
        // appears only when failed and the count only while syncing.
        settings.control.setErrorText(QStringLiteral("The server refused: 403 Forbidden"));
        settings.control.setProgress(done, total);
        settings.control.set(status);

        QTEST(settings.viewModel.statusText(), "text");
        QTEST(settings.viewModel.page(), "page");
        QTEST(settings.viewModel.tone(), "tone");
        QTEST(settings.viewModel.progress(), "progress");
        QTEST(settings.viewModel.canSyncNow(), "canSyncNow");
        // Joins the user name and the host of the server address, dropping scheme and path.
        QCOMPARE(settings.viewModel.accountText(), QStringLiteral("alice @ dav.example.org"));
    }

    // "2 minutes ago" moves on with the minute ticker, only while the section is on screen.
    void lastSyncFollowsTheMinuteTicker()
    {
        SyncSettings settings;
        settings.control.setLastSync(settings.now());
        settings.control.set(Status::idle);
        QSignalSpy textChanged(&settings.viewModel, &SyncSettingsViewModel::statusTextChanged);
        WallClockTicker &ticker = settings.app.services.ticker();
        // A past sync is there, but while inactive the view model does not listen to the minute
        // ticker.
        QCOMPARE(ticker.listenerCount(WallClockTicker::Period::minute), 0);

        settings.viewModel.setActive(true);
        QCOMPARE(ticker.listenerCount(WallClockTicker::Period::minute), 1);
        // Cleared so that only the change caused by the tick is counted.
        textChanged.clear();
        // 120,000 ms is two minutes; emitting the tick directly makes the view model recompute its
        // text against the moved clock.
        settings.app.clock.advance(2 * 60'000);
        emit ticker.minuteTick();
        QCOMPARE(textChanged.count(), 1);
        QCOMPARE(settings.viewModel.statusText(), QStringLiteral("Synced 2 minutes ago"));

        // While syncing, nothing there is relative to now.
        settings.control.set(Status::syncing);
        // Leaving idle drops the subscription and returning to idle restores it; going inactive
        // drops it whatever the state.
        QCOMPARE(ticker.listenerCount(WallClockTicker::Period::minute), 0);
        settings.control.set(Status::idle);
        QCOMPARE(ticker.listenerCount(WallClockTicker::Period::minute), 1);
        settings.viewModel.setActive(false);
        QCOMPARE(ticker.listenerCount(WallClockTicker::Period::minute), 0);
    }

    // Each row gives what is typed, the expected form error, and the one setUp call the fake
    // should record, empty when nothing is sent.
    void formIsCheckedBeforeConnecting_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("call");

        QTest::newRow("complete") << "https://dav.example.org/dav/"
                                  << "alice"
                                  << "app-secret"
                                  << ""
                                  << "setUp https://dav.example.org/dav/ alice app-secret";
        // Spaces are trimmed from server and user, and https is put in front of a bare host; the
        // address gains no trailing slash.
        QTest::newRow("no scheme: https") << " dav.example.org "
                                          << " alice "
                                          << "app-secret"
                                          << ""
                                          << "setUp https://dav.example.org alice app-secret";
        // An explicit http scheme, IP address and port pass unchanged.
        QTest::newRow("plain http kept") << "http://127.0.0.1:5232"
                                         << "alice"
                                         << "app-secret"
                                         << ""
                                         << "setUp http://127.0.0.1:5232 alice app-secret";
        // A server of only spaces counts as empty after trimming.
        QTest::newRow("no server") << "  "
                                   << "alice"
                                   << "app-secret"
                                   << "Enter the address of your calendar server."
                                   << "";
        // The error quotes the rejected text as typed.
        QTest::newRow("not an address") << "my server"
                                        << "alice"
                                        << "app-secret"
                                        << "“my server” is not a server address."
                                        << "";
        QTest::newRow("another scheme") << "ftp://dav.example.org"
                                        << "alice"
                                        << "app-secret"
                                        << "“ftp://dav.example.org” is not a server address."
                                        << "";
        QTest::newRow("no user") << "dav.example.org"
                                 << ""
                                 << "app-secret"
                                 << "Enter your user name."
                                 << "";
        QTest::newRow("no password") << "dav.example.org"
                                     << "alice"
                                     << ""
                                     << "Enter the app password."
                                     << "";
    }
    void formIsCheckedBeforeConnecting()
    {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, error);
        QFETCH(QString, call);
        SyncSettings settings;
        settings.fillForm(server, user, password);
        QCOMPARE(settings.viewModel.page(), Page::Form);

        settings.viewModel.submit();
        // A valid form leaves the error empty and sends exactly one setUp; an invalid one sends
        // nothing.
        QCOMPARE(settings.viewModel.formError(), error);
        QCOMPARE(settings.control.calls, call.isEmpty() ? QStringList() : QStringList { call });
        // connecting is true exactly when a call was sent, and the page stays on the form either
        // way.
        QCOMPARE(settings.viewModel.connecting(), !call.isEmpty());
        QCOMPARE(settings.viewModel.page(), Page::Form);
        // Nothing typed is lost either way.
        QCOMPARE(settings.viewModel.serverAddress(), server);
        QCOMPARE(settings.viewModel.password(), password);
    }

    // A refused setup returns to the form with the fake's error and keeps the password for
    // correcting; a setup that ends syncing means the account is stored, so the page moves on and
    // the password is cleared.
    void setUpOutcome_data()
    {
        QTest::addColumn<Status>("endsIn");
        QTest::addColumn<QString>("error");
        QTest::addColumn<Page>("page");
        QTest::addColumn<bool>("keepsPassword");

        QTest::newRow("refused") << Status::notSetUp << "The user name or password was not accepted."
                                 << Page::Form << true;
        QTest::newRow("stored") << Status::syncing << "" << Page::Account << false;
    }
    void setUpOutcome()
    {
        QFETCH(Status, endsIn);
        QFETCH(QString, error);
        QFETCH(Page, page);
        QFETCH(bool, keepsPassword);
        SyncSettings settings;
        settings.fillForm(
            QStringLiteral("dav.example.org"), QStringLiteral("alice"), QStringLiteral("app-secret"));
        settings.viewModel.submit();
        QVERIFY(settings.viewModel.connecting());
        // Another tap while connecting starts nothing more.
        settings.viewModel.submit();
        settings.viewModel.cancelForm();
        QCOMPARE(settings.control.calls.size(), 1);
        QCOMPARE(settings.viewModel.page(), Page::Form);

        // The fake finishes the pending setup with the row's status and error, as a real account
        // service would report back.
        settings.control.finishSetUp(endsIn, error);
        QVERIFY(!settings.viewModel.connecting());
        QCOMPARE(settings.viewModel.page(), page);
        QCOMPARE(settings.viewModel.formError(), error);
        QCOMPARE(settings.viewModel.serverAddress(), QStringLiteral("dav.example.org"));
        QCOMPARE(settings.viewModel.userName(), QStringLiteral("alice"));
        QCOMPARE(settings.viewModel.password(), keepsPassword ? QStringLiteral("app-secret") : QString());
        if (keepsPassword) {
            // Corrected and sent again, in place.
            settings.viewModel.setPassword(QStringLiteral("right-one"));
            settings.viewModel.submit();
            QCOMPARE(settings.control.calls.last(),
                QStringLiteral("setUp https://dav.example.org alice right-one"));
            QCOMPARE(settings.viewModel.formError(), QString());
        }
    }

    void formCancelsAndOpensAgain()
    {
        SyncSettings settings;
        // The empty password fails the check, so the form shows an error without connecting.
        settings.fillForm(QStringLiteral("dav.example.org"), QStringLiteral("alice"), QString());
        settings.viewModel.submit();
        QVERIFY(!settings.viewModel.formError().isEmpty());
        // Cancelling leaves the form and clears the error but keeps what was typed, so reopening
        // shows the server again.
        settings.viewModel.cancelForm();
        QCOMPARE(settings.viewModel.page(), Page::NotSetUp);
        QCOMPARE(settings.viewModel.formError(), QString());
        settings.viewModel.addAccount();
        QCOMPARE(settings.viewModel.page(), Page::Form);
        QCOMPARE(settings.viewModel.serverAddress(), QStringLiteral("dav.example.org"));
    }

    void withoutAnAccountServiceTheFormSaysSo()
    {
        TestApp app;
        // With no sync control the view model still works: it shows not set up, and submitting
        // gives an error instead of connecting.
        SyncSettingsViewModel viewModel(nullptr, app.clock, app.services.ticker());
        QCOMPARE(viewModel.page(), Page::NotSetUp);
        QCOMPARE(viewModel.statusText(), QStringLiteral("Not set up"));
        viewModel.addAccount();
        viewModel.setServerAddress(QStringLiteral("dav.example.org"));
        viewModel.setUserName(QStringLiteral("alice"));
        viewModel.setPassword(QStringLiteral("app-secret"));
        viewModel.submit();
        QCOMPARE(
            viewModel.formError(), QStringLiteral("Syncing is not available in this version of the app."));
        QVERIFY(!viewModel.connecting());

        // Handed over later, it shows the account's state at once.
        FakeSyncControl control;
        control.set(Status::offline);
        QSignalSpy changed(&viewModel, &SyncSettingsViewModel::changed);
        // Setting a control emits changed and takes the page from that control's current status,
        // here offline, which shows the account page.
        viewModel.setSyncControl(&control);
        QVERIFY(changed.count() > 0);
        QCOMPARE(viewModel.page(), Page::Account);
    }

    void calendarIsChosenByPlace()
    {
        SyncSettings settings;
        settings.control.setChoices({ calendar("/dav/alice/home/", "Home"),
            calendar("/dav/alice/countdowns/", "Countdowns"), calendar("/dav/alice/unnamed/", "") });
        settings.control.set(Status::choosingCalendar);
        QCOMPARE(settings.viewModel.page(), Page::ChoosingCalendar);
        // A calendar without a display name is listed by the path of its URL.
        QCOMPARE(settings.viewModel.calendarChoices(),
            (QStringList { QStringLiteral("Home"), QStringLiteral("Countdowns"),
                QStringLiteral("/dav/alice/unnamed/") }));

        // Indices outside the three choices are ignored; index 1 sends chooseCalendar with that
        // calendar's full URL.
        settings.viewModel.chooseCalendar(3);
        settings.viewModel.chooseCalendar(-1);
        QVERIFY(settings.control.calls.isEmpty());
        settings.viewModel.chooseCalendar(1);
        QCOMPARE(settings.control.calls,
            QStringList { QStringLiteral("chooseCalendar https://dav.example.org/dav/alice/countdowns/") });
        // Once setup finishes, the account page is shown and the choices are cleared.
        settings.control.finishSetUp(Status::syncing);
        QCOMPARE(settings.viewModel.page(), Page::Account);
        QVERIFY(settings.viewModel.calendarChoices().isEmpty());
    }

    void stoppingAsksFirst()
    {
        SyncSettings settings;
        settings.control.setAccount(
            QStringLiteral("https://dav.example.org"), QStringLiteral("alice"), QStringLiteral("Countdowns"));
        settings.control.set(Status::idle);

        // Stopping takes two steps: requestStop only asks, and cancelStop closes the question
        // without calling the fake.
        settings.viewModel.requestStop();
        QVERIFY(settings.viewModel.confirmingStop());
        settings.viewModel.cancelStop();
        QVERIFY(!settings.viewModel.confirmingStop());
        QVERIFY(settings.control.calls.isEmpty());

        settings.viewModel.requestStop();
        // Confirming sends stopSyncing once and returns to the not set up page.
        settings.viewModel.confirmStop();
        QCOMPARE(settings.control.calls, QStringList { QStringLiteral("stopSyncing") });
        QVERIFY(!settings.viewModel.confirmingStop());
        QCOMPARE(settings.viewModel.page(), Page::NotSetUp);
        // Nothing to stop any more.
        settings.viewModel.requestStop();
        QVERIFY(!settings.viewModel.confirmingStop());
    }

    // Each action reaches the account only in the state that asks for it.
    void actionsFollowTheState_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("idle") << Status::idle << QStringList { QStringLiteral("syncNow") };
        QTest::newRow("syncing") << Status::syncing << QStringList {};
        QTest::newRow("password needed")
            << Status::passwordNeeded << QStringList { QStringLiteral("providePassword new-secret") };
        QTest::newRow("server emptied")
            << Status::serverEmptied << QStringList { QStringLiteral("uploadAllAgain") };
    }
    void actionsFollowTheState()
    {
        QFETCH(Status, status);
        SyncSettings settings;
        settings.control.set(status);
        settings.viewModel.syncNow();
        settings.viewModel.uploadAllAgain();
        settings.viewModel.setNewPassword(QStringLiteral("new-secret"));
        settings.viewModel.submitPassword();
        QTEST(settings.control.calls, "calls");
        // A password handed over is not kept here.
        QCOMPARE(settings.viewModel.newPassword().isEmpty(), status == Status::passwordNeeded);
    }

    void propertiesNoticeOnlyWithAnAccount()
    {
        SyncSettings settings;
        settings.control.setServerDropsProperties(true);
        // The fake reports dropped properties, but before any status is set the view model does
        // not show the notice; it appears once the status is idle.
        QVERIFY(!settings.viewModel.serverDropsProperties());
        settings.control.set(Status::idle);
        QVERIFY(settings.viewModel.serverDropsProperties());
    }
};

// No window is needed, since only the view model is tested.
QTEST_GUILESS_MAIN(TestSyncSettingsViewModel)
#include "tst_syncsettingsviewmodel.moc"
