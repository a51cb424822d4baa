/*
 * Tests SettingsViewModel without a GUI. The static builders for the mail subject, body and mailto
 * URL and the version text are tested directly. Themes, card styles, the sample event, haptics,
 * support mail, rating and notification permission are tested over a TestApp's services. Each of
 * those tests builds a TestApp, a ScreenServices over it and a Screen that wires the model to
 * both, with fake mail checks and URL openers whose answers the test sets. Results are read back
 * from the stored defaults, the haptic generators' counters, the permission dialog and the
 * notification center. Several tests are table-driven through their _data slots.
 */
#include "apptestfixture.h"
#include "appthemesettings.h"
#include "countdownapp.h"
#include "hapticservice.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "permissiondialogcontroller.h"
#include "reviewtriggermanager.h"
#include "screenservices.h"
#include "settingsviewmodel.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "userpreferences.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using MailType = SettingsViewModel::MailType;

namespace {

// The first two fields appear in the mail as "ThinkPad X1 (desk)" and the third on the "iOS
// Version" line.
const DeviceDescription testDevice { QStringLiteral("ThinkPad X1"), QStringLiteral("desk"),
    QStringLiteral("Debian GNU/Linux 12 (bookworm)") };

// A settings screen over the app's services, with a mail program that is there (or not) and a URL
// opener that only records.
struct Screen
{
    // The lambdas capture this, so a Screen must stay where it was built. mailAvailable and
    // openSucceeds are read when the model calls them, so a test may change them after
    // construction.
    explicit Screen(TestApp &app, ScreenServices &screens)
    {
        CountdownApp &countdown = app.services.countdownApp();
        model.setUserPreferences(countdown.userPreferences());
        model.setThemeSettings(countdown.appThemeSettings());
        model.setHapticService(&app.services.hapticService());
        model.setNotificationService(countdown.notificationService());
        model.setReviewTriggerManager(&app.services.reviewTriggerManager());
        // The time source comes from ScreenServices, which is why every test builds one before its
        // Screen.
        model.setTimeSource(&screens.timeSource());
        model.setDevice(testDevice);
        // Gives the "2.1 (45)" version that the expected mail texts and URLs contain.
        model.setBundleInfo({ { SettingsViewModel::shortVersionKey, QStringLiteral("2.1") },
            { SettingsViewModel::buildVersionKey, QStringLiteral("45") } });
        model.setMailAvailabilityCheck(
            [this](QObject *, std::function<void(bool)> answer) { answer(mailAvailable); });
        // Records every URL and reports success or failure as openSucceeds says.
        model.setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return openSucceeds;
        });
    }

    SettingsViewModel model;
    bool mailAvailable = true;
    bool openSucceeds = true;
    QList<QUrl> opened;
};

// The decoded value of a mailto: query item, line breaks back to plain \n.
QString mailtoItem(const QUrl &url, const QString &key)
{
    // The query is parsed in its encoded form and each value decoded separately, so an encoded '&'
    // or '=' inside a value stays part of it.
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    QString value = query.queryItemValue(key, QUrl::FullyDecoded);
    // CRLF becomes \n, so the decoded body compares equal to mailBody's text.
    return value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

class TestSettingsViewModel : public QObject
{
    Q_OBJECT

private slots:
    void mailTexts_data()
    {
        QTest::addColumn<MailType>("type");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");

        // The two rows differ in more than the request text: "Version" and "Device" here, "App
        // Version" and "Device Model" in the bug report.
        QTest::newRow("feature") << MailType::Feature << "Feature Request"
                                 << "Hi Team,\n\nI would like to request a new feature for Dayspark:\n\n"
                                    "[Please describe your feature request here]\n\n\n---\nApp Information\n"
                                    "App Name: Dayspark\nVersion: 2.1 (45)\nDevice: ThinkPad X1 (desk)\n"
                                    "iOS Version: Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("bug")
            << MailType::Bug << "Bug Report"
            << "Hi Team,\n\nI found a bug in the app:\n\n[Please describe the bug here]\n\n\n"
               "Additional Information:\n- How often does this happen?\n- Any error messages "
               "shown?\n- Screenshots (if applicable - please attach)\n\n\n---\nApp "
               "Information\nApp Name: Dayspark\nApp Version: 2.1 (45)\nDevice Model: "
               "ThinkPad X1 (desk)\niOS Version: Debian GNU/Linux 12 (bookworm)";
    }

    void mailTexts()
    {
        QFETCH(MailType, type);
        QFETCH(QString, subject);
        QFETCH(QString, body);

        QCOMPARE(SettingsViewModel::mailSubject(type), subject);
        // The version is passed in already formatted; mailBody does not read bundle info.
        QCOMPARE(SettingsViewModel::mailBody(type, QStringLiteral("2.1 (45)"), testDevice), body);

        // The link carries both texts whole, to the support address.
        const QUrl url = SettingsViewModel::mailUrl(type, QStringLiteral("2.1 (45)"), testDevice);
        // The URL checks below compare against the same subject and body as the direct checks
        // above.
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), SettingsViewModel::supportEmail);
        QCOMPARE(mailtoItem(url, QStringLiteral("subject")), subject);
        QCOMPARE(mailtoItem(url, QStringLiteral("body")), body);
    }

    // Characters that mean something in a link reach the mail program as text, never as syntax.
    void mailUrlEscapesEveryDelimiter()
    {
        // Every field carries characters that have meaning in a URL or need percent-encoding.
        const DeviceDescription device { QStringLiteral("Tom & Jerry's #1 = +laptop?"),
            QStringLiteral("a/b%20c"), QStringLiteral("Ünïcødé 12 🐧") };
        const QUrl url = SettingsViewModel::mailUrl(MailType::Bug, QStringLiteral("1.0 (7)"), device);
        const QByteArray encoded = url.toEncoded();

        // Everything after the first '?', which is the query separator because the support address
        // contains none.
        const QByteArray query = encoded.mid(encoded.indexOf('?') + 1);
        for (const char raw : { ' ', '\n', '\r', '#', '+', '?' })
            QVERIFY2(!query.contains(raw), QByteArray("unescaped ") + raw);
        // Exactly one '&', so the '&' in the device name must have been encoded.
        QCOMPARE(query.count('&'), 1); // only between subject and body
        QVERIFY2(query.contains("%0D%0A"), "line breaks go as CRLF");

        const QString body = mailtoItem(url, QStringLiteral("body"));
        // Decoding restores every character as given, "%20" included.
        QVERIFY(body.endsWith(QStringLiteral(
            "Device Model: Tom & Jerry's #1 = +laptop? (a/b%20c)\niOS Version: Ünïcødé 12 🐧")));
    }

    void versionText_data()
    {
        QTest::addColumn<QVariantMap>("bundle");
        QTest::addColumn<QString>("line");

        const QString shortKey = SettingsViewModel::shortVersionKey;
        const QString buildKey = SettingsViewModel::buildVersionKey;
        QTest::newRow("both") << QVariantMap { { shortKey, "2.1" }, { buildKey, "45" } } << "2.1 (45)";
        QTest::newRow("no build") << QVariantMap { { shortKey, "2.1" } } << "2.1 (Unknown)";
        QTest::newRow("no short version") << QVariantMap { { buildKey, "45" } } << "Unknown (45)";
        // A missing key becomes "Unknown" on its own side of the parentheses.
        QTest::newRow("neither") << QVariantMap() << "Unknown (Unknown)";
        // Values that are numbers rather than text count as missing.
        QTest::newRow("not text") << QVariantMap { { shortKey, 2.1 }, { buildKey, 45 } }
                                  << "Unknown (Unknown)";
    }

    void versionText()
    {
        QFETCH(QVariantMap, bundle);
        QFETCH(QString, line);
        QCOMPARE(SettingsViewModel::appVersionText(bundle), line);

        SettingsViewModel model;
        model.setBundleInfo(bundle);
        // versionLine is the same text prefixed with "Version ".
        QCOMPARE(model.versionLine(), QStringLiteral("Version ") + line);
    }

    // What the build writes: the project's version and, from git, a build number.
    void buildVersionIsTheProjects()
    {
        // Read from what the build generated, not from a map the test supplies. It only checks
        // that a short version is present.
        const QVariantMap info = SettingsViewModel::buildBundleInfo();
        QVERIFY(!info.value(SettingsViewModel::shortVersionKey).toString().isEmpty());
        QVERIFY(!SettingsViewModel::appVersionText(info).startsWith(QStringLiteral("Unknown")));
    }

    void choosingAThemeStoresItAgainAndClosesThePicker_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<ThemeQml::Value>("chosen");
        QTest::addColumn<QString>("expected");

        QTest::newRow("the current one") << "Dark" << ThemeQml::Value::Dark << "Dark";
        QTest::newRow("another") << "Dark" << ThemeQml::Value::Light << "Light";
        QTest::newRow("system from absent") << QString() << ThemeQml::Value::System << "System";
    }

    void choosingAThemeStoresItAgainAndClosesThePicker()
    {
        QFETCH(QString, stored);
        QFETCH(ThemeQml::Value, chosen);
        QFETCH(QString, expected);

        // Seeds the defaults suite with AppTheme stored as a string, or with nothing when stored
        // is empty.
        const QByteArray suite = stored.isEmpty()
            ? QByteArray("{}")
            : QByteArray("{\"AppTheme\":{\"type\":\"string\",\"value\":\"") + stored.toUtf8() + "\"}}";
        TestApp app(suite);
        ScreenServices screens(app.services);
        Screen screen(app, screens);
        UserDefaults &defaults = app.services.standardDefaults();
        // An absent key reads as System; the seeded cases all store "Dark".
        QCOMPARE(screen.model.theme(), stored.isEmpty() ? ThemeQml::Value::System : ThemeQml::Value::Dark);

        // Something else wrote the key behind the screen's back: choosing writes it again.
        defaults.remove(AppThemeSettings::appThemeKey);
        screen.model.openThemePicker();
        QVERIFY(screen.model.showThemePicker());
        screen.model.selectTheme(chosen);

        // Written even when the chosen theme equals the one in memory, which is why the key is
        // removed first.
        QCOMPARE(defaults.stringValue(AppThemeSettings::appThemeKey), std::optional<QString>(expected));
        QCOMPARE(screen.model.theme(), chosen);
        QVERIFY(!screen.model.showThemePicker());
        // Two light taps: one for opening the picker, one for choosing.
        QCOMPARE(app.services.hapticService().lightImpactGenerator().feedbackCount(), 2);
    }

    void themeDescriptions()
    {
        QCOMPARE(SettingsViewModel::descriptionOf(ThemeQml::Value::System),
            QStringLiteral("Follows your device's appearance"));
        QCOMPARE(SettingsViewModel::descriptionOf(ThemeQml::Value::Light),
            QStringLiteral("Always use light appearance"));
        QCOMPARE(SettingsViewModel::descriptionOf(ThemeQml::Value::Dark),
            QStringLiteral("Always use dark appearance"));
    }

    // Swiping stores each style at once; closing the tray by any means keeps it.
    void cardStyleIsStoredAsItIsSwiped()
    {
        TestApp app;
        ScreenServices screens(app.services);
        Screen screen(app, screens);
        QSignalSpy styleChanges(&screen.model, &SettingsViewModel::cardStyleChanged);
        FeedbackGenerator &light = app.services.hapticService().lightImpactGenerator();

        screen.model.openCardTray();
        // The default style is already Gradient, so no tap, no signal and no write.
        screen.model.selectCardStyle(EventCardStyleQml::Value::Gradient); // already current: nothing
        QCOMPARE(light.feedbackCount(), 1);
        screen.model.selectCardStyle(EventCardStyleQml::Value::Modern);
        QCOMPARE(light.feedbackCount(), 2);
        // Only the change to Modern emitted cardStyleChanged.
        QCOMPARE(styleChanges.count(), 1);
        QCOMPARE(app.services.standardDefaults().stringValue(UserPreferences::selectedCardStyleKey),
            std::optional<QString>(QStringLiteral("Modern")));

        // Closing without choosing keeps the style stored while swiping.
        screen.model.setShowCardTray(false); // swiped down, no "Choose"
        QCOMPARE(screen.model.cardStyle(), EventCardStyleQml::Value::Modern);
    }

    void sampleEventIsFiveCalendarDaysAhead()
    {
        TestApp app;
        ScreenServices screens(app.services);
        Screen screen(app, screens);
        const EventValue sample = screen.model.sampleEvent();
        QVERIFY(sample.isValid());
        QCOMPARE(sample.title(), QStringLiteral("Sample Event"));
        QCOMPARE(sample.emoji(), QStringLiteral("🎉"));
        QCOMPARE(sample.color(), EventColorQml::Value::Purple);
        // Five days after the clock's start, with savedDate at start itself.
        QCOMPARE(sample.date(), TestApp::defaultStart.addDays(5));
        QCOMPARE(sample.savedDate(), TestApp::defaultStart);
        // Made once: the tray's pages all show the same event.
        app.clock.advance(3600 * 1000);
        // Still equal an hour later, because the event is made once and cached rather than rebuilt
        // from the clock.
        QCOMPARE(screen.model.sampleEvent(), sample);
    }

    void hapticsSwitch()
    {
        TestApp app;
        ScreenServices screens(app.services);
        Screen screen(app, screens);
        HapticService &haptics = app.services.hapticService();

        screen.model.setHapticsEnabled(false);
        QVERIFY(!haptics.isEnabled());
        // The switch is persisted under the haptics key, not only held in memory.
        QCOMPARE(app.services.standardDefaults().boolValue(HapticService::hapticsEnabledKey), false);
        // Every action of the screen is silent now.
        screen.model.openThemePicker();
        screen.model.selectTheme(ThemeQml::Value::Light);
        screen.model.openCardTray();
        screen.model.selectCardStyle(EventCardStyleQml::Value::Simple);
        screen.model.chooseCardStyle();
        screen.model.rateApp();
        screen.mailAvailable = false;
        screen.model.writeToSupport(MailType::Bug);
        screen.model.close();
        // None of the three generators counted anything while haptics were off.
        QCOMPARE(haptics.lightImpactGenerator().feedbackCount(), 0);
        QCOMPARE(haptics.mediumImpactGenerator().feedbackCount(), 0);
        QCOMPARE(haptics.notificationGenerator().feedbackCount(), 0);

        screen.model.setHapticsEnabled(true);
        // Turning haptics back on gives one light tap of its own.
        QCOMPARE(haptics.lightImpactGenerator().feedbackCount(), 1);
    }

    void writingToSupport_data()
    {
        QTest::addColumn<bool>("mailAvailable");
        QTest::addColumn<bool>("openSucceeds");
        QTest::addColumn<bool>("alert");

        QTest::newRow("mail program there") << true << true << false;
        QTest::newRow("no mail program") << false << true << true;
        // Both failure paths raise the alert; only the first of them skips opening the URL.
        QTest::newRow("mail program fails to start") << true << false << true;
    }

    void writingToSupport()
    {
        QFETCH(bool, mailAvailable);
        QFETCH(bool, openSucceeds);
        QFETCH(bool, alert);

        TestApp app;
        ScreenServices screens(app.services);
        Screen screen(app, screens);
        screen.mailAvailable = mailAvailable;
        screen.openSucceeds = openSucceeds;
        FeedbackGenerator &notification = app.services.hapticService().notificationGenerator();

        screen.model.writeToSupport(MailType::Bug);
        QCOMPARE(screen.model.mailType(), MailType::Bug);
        QCOMPARE(screen.model.showingMailError(), alert);
        QCOMPARE(notification.lastFeedback(),
            alert ? FeedbackGenerator::Feedback::notificationError
                  : FeedbackGenerator::Feedback::notificationSuccess);
        // The URL is opened only when a mail program was found, and it matches what mailUrl builds
        // for the Bug type.
        if (mailAvailable) {
            QCOMPARE(screen.opened.size(), 1);
            QCOMPARE(screen.opened.first(),
                SettingsViewModel::mailUrl(MailType::Bug, QStringLiteral("2.1 (45)"), testDevice));
        } else {
            QVERIFY(screen.opened.isEmpty());
        }
    }

    void rateAppOpensTheReviewPage()
    {
        TestApp app;
        ScreenServices screens(app.services);
        QList<QUrl> opened;
        // A manager whose URL opener records, replacing the Screen's default manager below.
        ReviewTriggerManager manager(app.services.reviewService(), [&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        Screen screen(app, screens);
        screen.model.setReviewTriggerManager(&manager);
        screen.model.rateApp();
        QCOMPARE(opened, QList<QUrl> { ReviewTriggerManager::reviewPageUrl() });
        QCOMPARE(app.services.hapticService().notificationGenerator().lastFeedback(),
            std::optional(FeedbackGenerator::Feedback::notificationSuccess));
    }

    // The user said no in the question, then changed their mind in Settings.
    void refusedPermissionIsAllowedLaterFromSettings()
    {
        TestApp app;
        ScreenServices screens(app.services);
        Screen screen(app, screens);
        PermissionDialogController &dialog = app.services.permissionDialog();
        NotificationPermissionService &permission
            = *app.services.countdownApp().notificationService()->permissionService();
        FeedbackGenerator &notification = app.services.hapticService().notificationGenerator();
        QSignalSpy permissionChanges(&screen.model, &SettingsViewModel::permissionChanged);

        screen.model.enableNotifications();
        QVERIFY(dialog.isPresented());
        // A refusal counts as having asked, and it leaves a warning haptic.
        dialog.answer(false);
        QVERIFY(!dialog.isPresented()); // the refusal just given is not asked about again at once
        QVERIFY(!screen.model.isPermissionGranted());
        QVERIFY(permission.isPermissionRequested());
        QCOMPARE(
            notification.lastFeedback(), std::optional(FeedbackGenerator::Feedback::notificationWarning));

        // "Enable" again: the answer on record is no, so the settings page asks once more.
        screen.model.enableNotifications();
        QVERIFY(dialog.isPresented());
        // The dialog is already up, so this second press must not queue another question.
        screen.model.enableNotifications(); // a second press while the question is up asks nothing more
        dialog.answer(true);
        QVERIFY(!dialog.isPresented());
        QVERIFY(screen.model.isPermissionGranted());
        // Only the grant emitted permissionChanged; the refusal before it did not.
        QCOMPARE(permissionChanges.count(), 1);
        QCOMPARE(
            notification.lastFeedback(), std::optional(FeedbackGenerator::Feedback::notificationSuccess));
        QCOMPARE(app.services.notificationCenter().notificationSettings().authorizationStatus,
            UserNotificationCenter::AuthorizationStatus::authorized);
    }

    void refusingAgainInSettingsKeepsItOff()
    {
        TestApp app;
        ScreenServices screens(app.services);
        // Denied is set and checked before the Screen exists, so the model starts from a known
        // refusal.
        app.services.notificationCenter().setAuthorizationStatus(
            UserNotificationCenter::AuthorizationStatus::denied);
        NotificationPermissionService &permission
            = *app.services.countdownApp().notificationService()->permissionService();
        permission.checkPermissionStatus();
        Screen screen(app, screens);

        screen.model.enableNotifications();
        QVERIFY(app.services.permissionDialog().isPresented());
        app.services.permissionDialog().answer(false);
        QVERIFY(!screen.model.isPermissionGranted());
        // Refusing again leaves the center's status at denied.
        QCOMPARE(app.services.notificationCenter().notificationSettings().authorizationStatus,
            UserNotificationCenter::AuthorizationStatus::denied);
    }
};

// Runs under QCoreApplication; the view model needs no GUI.
QTEST_GUILESS_MAIN(TestSettingsViewModel)
#include "tst_settingsviewmodel.moc"
