/*
 * Tests that UserPreferences reads its four settings from the UserDefaults suite it is given when
 * it is built. A value of the wrong type or text falls back to the default, and the three flags
 * are written back as bools. Each setter writes through at once, signals only on a real change,
 * and stores everything in that suite only. Save failures are printed but keep the value for the
 * run. The last two tests go through TestApp: its entry object loads preferences without touching
 * the store, and its startup task creates the system tags.
 */
#include "apptestfixture.h"
#include "console.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "hapticservice.h"
#include "tagrepositoryprotocol.h"
#include "testfixtures.h"
#include "userdefaults.h"
#include "userpreferences.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestUserPreferences : public QObject
{
    Q_OBJECT

private slots:
    void loadingTakesDefaultsAndWritesBack_data();
    void loadingTakesDefaultsAndWritesBack();
    void everyChangeIsWrittenThroughAtOnce();
    void unknownCardStyleFromQmlIsIgnored();
    void everythingIsKeptInTheGivenSuite();
    void startUpOverADamagedSuiteKeepsWhatIsLegible();
    void aChangeThatCannotBeSavedIsReported();
    void entryObjectLoadsPreferencesAtStart();
    void entryObjectStartupTaskSetsUpTheSystemTags();

private:
    // Hands each test a new path; empty contents leave the file uncreated, as the no-file row and
    // the other-suite check rely on.
    PreferenceFiles m_files;
    QString freshFile(const QByteArray &contents) { return m_files.freshFile(contents); }
};

void TestUserPreferences::loadingTakesDefaultsAndWritesBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<EventCardStyle>("style");
    QTest::addColumn<bool>("showCompleted");
    QTest::addColumn<bool>("onboarded");
    QTest::addColumn<bool>("createdFirst");
    // What "selectedCardStyle" holds afterwards: a loaded style is written back, anything else is left.
    QTest::addColumn<QVariant>("storedStyle");

    const auto gradient = EventCardStyle::gradient;
    // A missing file, an empty object and text that is not JSON all give the defaults: gradient,
    // completed shown, both flags false.
    QTest::newRow("no file") << QByteArray() << gradient << true << false << false << QVariant();
    QTest::newRow("empty suite") << QByteArray("{}") << gradient << true << false << false << QVariant();
    QTest::newRow("not json") << QByteArray("garbage") << gradient << true << false << false << QVariant();
    QTest::newRow("each style: Simple")
        << "{" + preferenceEntry("selectedCardStyle", "string", "\"Simple\"") + "}" << EventCardStyle::simple
        << true << false << false << QVariant(QStringLiteral("Simple"));
    QTest::newRow("each style: Modern")
        << "{" + preferenceEntry("selectedCardStyle", "string", "\"Modern\"") + "}" << EventCardStyle::modern
        << true << false << false << QVariant(QStringLiteral("Modern"));
    // Style names match only in their exact case, so simple falls back to gradient and is left
    // stored as it was.
    QTest::newRow("style in the wrong case")
        << "{" + preferenceEntry("selectedCardStyle", "string", "\"simple\"") + "}" << gradient << true
        << false << false << QVariant(QStringLiteral("simple"));
    // A style stored under another type is also ignored and left in place.
    QTest::newRow("style stored as a bool")
        << "{" + preferenceEntry("selectedCardStyle", "bool", "true") + "}" << gradient << true << false
        << false << QVariant(true);
    QTest::newRow("completed hidden") << "{" + preferenceEntry("showCompletedEvents", "bool", "false") + "}"
                                      << gradient << false << false << false << QVariant();
    // Only a real bool is read for showCompletedEvents; an integer 0 or the string false gives the
    // default true, which is then written back.
    QTest::newRow("completed as integer 0")
        << "{" + preferenceEntry("showCompletedEvents", "integer", "0") + "}" << gradient << true << false
        << false << QVariant();
    QTest::newRow("completed as string false")
        << "{" + preferenceEntry("showCompletedEvents", "string", "\"false\"") + "}" << gradient << true
        << false << false << QVariant();
    QTest::newRow("returning user") << "{" + preferenceEntry("hasCompletedOnboarding", "bool", "true") + ","
            + preferenceEntry("hasCreatedFirstEvent", "bool", "true") + ","
            + preferenceEntry("selectedCardStyle", "string", "\"Modern\"") + "}"
                                    << EventCardStyle::modern << true << true << true
                                    << QVariant(QStringLiteral("Modern"));
    // Flags stored as a string or an integer are ignored, so both stay false.
    QTest::newRow("flags as strings") << "{" + preferenceEntry("hasCompletedOnboarding", "string", "\"true\"")
            + "," + preferenceEntry("hasCreatedFirstEvent", "integer", "1") + "}"
                                      << gradient << true << false << false << QVariant();
}

void TestUserPreferences::loadingTakesDefaultsAndWritesBack()
{
    QFETCH(QByteArray, file);
    QFETCH(EventCardStyle, style);
    QFETCH(bool, showCompleted);
    QFETCH(bool, onboarded);
    QFETCH(bool, createdFirst);
    QFETCH(QVariant, storedStyle);

    const QString path = freshFile(file);
    UserDefaults defaults(path);
    HapticService haptics(defaults);
    const UserPreferences preferences(defaults, haptics);
    QCOMPARE(preferences.selectedCardStyle(), style);
    QCOMPARE(preferences.showCompletedEvents(), showCompleted);
    QCOMPARE(preferences.hasCompletedOnboarding(), onboarded);
    QCOMPARE(preferences.hasCreatedFirstEvent(), createdFirst);

    // Loading wrote the three flags back as bools, whatever they were before.
    const UserDefaults reread(path);
    QCOMPARE(reread.object(UserPreferences::showCompletedEventsKey), QVariant(showCompleted));
    QCOMPARE(reread.object(UserPreferences::hasCompletedOnboardingKey), QVariant(onboarded));
    QCOMPARE(reread.object(UserPreferences::hasCreatedFirstEventKey), QVariant(createdFirst));
    // The style key may be absent, which value_or turns into an invalid QVariant to compare with.
    QCOMPARE(reread.object(UserPreferences::selectedCardStyleKey).value_or(QVariant()), storedStyle);
}

void TestUserPreferences::everyChangeIsWrittenThroughAtOnce()
{
    const QString path = freshFile({});
    UserDefaults defaults(path);
    HapticService haptics(defaults);
    UserPreferences preferences(defaults, haptics);
    QSignalSpy styleSpy(&preferences, &UserPreferences::selectedCardStyleChanged);
    QSignalSpy showSpy(&preferences, &UserPreferences::showCompletedEventsChanged);
    QSignalSpy onboardingSpy(&preferences, &UserPreferences::hasCompletedOnboardingChanged);
    QSignalSpy firstEventSpy(&preferences, &UserPreferences::hasCreatedFirstEventChanged);

    preferences.setSelectedCardStyle(EventCardStyle::modern);
    // Each check opens the file anew, so the value must already be on disk when the setter
    // returns.
    QCOMPARE(UserDefaults(path).stringValue(UserPreferences::selectedCardStyleKey), QStringLiteral("Modern"));
    preferences.setShowCompletedEvents(false);
    QCOMPARE(UserDefaults(path).object(UserPreferences::showCompletedEventsKey), QVariant(false));
    preferences.setHasCompletedOnboarding(true);
    QCOMPARE(UserDefaults(path).object(UserPreferences::hasCompletedOnboardingKey), QVariant(true));
    preferences.setHasCreatedFirstEvent(true);
    QCOMPARE(UserDefaults(path).object(UserPreferences::hasCreatedFirstEventKey), QVariant(true));

    QCOMPARE(styleSpy.count(), 1);
    QCOMPARE(showSpy.count(), 1);
    QCOMPARE(onboardingSpy.count(), 1);
    QCOMPARE(firstEventSpy.count(), 1);

    // Setting the same value again changes nothing that anyone observes.
    preferences.setShowCompletedEvents(false);
    QCOMPARE(showSpy.count(), 1);

    // A later launch starts from what was written.
    UserDefaults nextLaunch(path);
    HapticService nextHaptics(nextLaunch);
    const UserPreferences reloaded(nextLaunch, nextHaptics);
    QCOMPARE(reloaded.selectedCardStyle(), EventCardStyle::modern);
    QVERIFY(!reloaded.showCompletedEvents());
    QVERIFY(reloaded.hasCompletedOnboarding());
    QVERIFY(reloaded.hasCreatedFirstEvent());
}

void TestUserPreferences::unknownCardStyleFromQmlIsIgnored()
{
    const QString path = freshFile({});
    UserDefaults defaults(path);
    HapticService haptics(defaults);
    UserPreferences preferences(defaults, haptics);
    // Through the meta-object the property takes the QML enum's int, as QML would set it.
    QVERIFY(preferences.setProperty("selectedCardStyle", int(EventCardStyleQml::Simple)));
    QCOMPARE(preferences.selectedCardStyle(), EventCardStyle::simple);
    QCOMPARE(preferences.property("selectedCardStyle").toInt(), int(EventCardStyleQml::Simple));
    // Ints outside the enum are dropped: the style stays simple.
    for (const int outside : { -1, 3, 99 }) {
        preferences.setProperty("selectedCardStyle", outside);
        QCOMPARE(preferences.selectedCardStyle(), EventCardStyle::simple);
    }
    // The rejected ints never reached the file either.
    QCOMPARE(UserDefaults(path).stringValue(UserPreferences::selectedCardStyleKey), QStringLiteral("Simple"));
}

// Everything the preferences change lands in the suite they were given, the haptics switch included,
// and nothing in another suite.
void TestUserPreferences::everythingIsKeptInTheGivenSuite()
{
    const QString path = freshFile({});
    // A second suite that must stay uncreated.
    const QString other = freshFile({});
    UserDefaults defaults(path);
    UserDefaults otherDefaults(other);
    HapticService haptics(defaults);
    UserPreferences preferences(defaults, haptics);
    // The haptics switch is set through the preferences but kept via the HapticService built on
    // the same suite.
    preferences.setHapticsEnabled(false);
    preferences.setShowCompletedEvents(false);
    preferences.setSelectedCardStyle(EventCardStyle::modern);
    const UserDefaults reread(path);
    QCOMPARE(reread.object(HapticService::hapticsEnabledKey), QVariant(false));
    QCOMPARE(reread.object(UserPreferences::showCompletedEventsKey), QVariant(false));
    QCOMPARE(reread.stringValue(UserPreferences::selectedCardStyleKey), QStringLiteral("Modern"));
    QVERIFY(!QFile::exists(other));
    QVERIFY(!preferences.hapticsEnabled());
}

// A suite cut short by a power cut: start-up writes its four values back, and must not write them
// over the user's other settings, nor show the onboarding again.
void TestUserPreferences::startUpOverADamagedSuiteKeepsWhatIsLegible()
{
    // Legible entries are followed by one cut to 30 bytes, with no closing brace, as a suite cut
    // short would be.
    const QByteArray damaged = "{" + preferenceEntry("AppTheme", "string", "\"Dark\"") + ","
        + preferenceEntry("hasCompletedOnboarding", "bool", "true") + ","
        + preferenceEntry("review_request_count", "integer", "2") + ","
        + preferenceEntry("selectedSortOption", "string", "\"Title (A-Z)\"") + ","
        + preferenceEntry("selectedCardStyle", "string", "\"Modern\"").left(30);
    const QString path = freshFile(damaged);
    UserDefaults defaults(path);
    HapticService haptics(defaults);
    const UserPreferences preferences(defaults, haptics);
    // The onboarding flag read before the cut survives, so the onboarding is not shown again.
    QVERIFY(preferences.hasCompletedOnboarding());

    const UserDefaults reread(path);
    // Keys the preferences do not own are still there after start-up wrote its values back.
    QCOMPARE(reread.stringValue(QStringLiteral("AppTheme")), QStringLiteral("Dark"));
    QCOMPARE(reread.integerValue(QStringLiteral("review_request_count")), 2);
    QCOMPARE(reread.stringValue(QStringLiteral("selectedSortOption")), QStringLiteral("Title (A-Z)"));
    QCOMPARE(reread.object(UserPreferences::hasCompletedOnboardingKey), QVariant(true));
    // The unreadable original is kept byte for byte beside the suite.
    QFile kept(path + QStringLiteral(".damaged"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
}

void TestUserPreferences::aChangeThatCannotBeSavedIsReported()
{
    // A folder where the file should be: nothing can replace it, whoever runs the test.
    const QString path = freshFile({});
    // A directory at the suite path, so every save fails.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/in-the-way")));
    UserDefaults defaults(path);
    HapticService haptics(defaults);
    // Capture starts before construction, because loading writes back the three flags and each
    // failure prints; the absent style is not written.
    ConsoleCapture capture;
    UserPreferences preferences(defaults, haptics);
    QCOMPARE(capture.lines(),
        (QStringList { QStringLiteral("❌ Failed to save preference: showCompletedEvents"),
            QStringLiteral("❌ Failed to save preference: hasCompletedOnboarding"),
            QStringLiteral("❌ Failed to save preference: hasCreatedFirstEvent") }));

    capture.clear();
    preferences.setSelectedCardStyle(EventCardStyle::simple);
    preferences.setHasCompletedOnboarding(true);
    // Each failing setter prints its own key.
    QCOMPARE(capture.lines(),
        (QStringList { QStringLiteral("❌ Failed to save preference: selectedCardStyle"),
            QStringLiteral("❌ Failed to save preference: hasCompletedOnboarding") }));
    // The choice still holds for this run.
    QCOMPARE(preferences.selectedCardStyle(), EventCardStyle::simple);
    // The values still hold in memory although nothing was saved.
    QVERIFY(preferences.hasCompletedOnboarding());
}

void TestUserPreferences::entryObjectLoadsPreferencesAtStart()
{
    // TestApp starts from this suite contents.
    const TestApp app("{" + preferenceEntry("hasCompletedOnboarding", "bool", "true") + "}");
    const CountdownApp &countdown = app.services.countdownApp();
    QVERIFY(countdown.userPreferences());
    QVERIFY(countdown.userPreferences()->hasCompletedOnboarding());
    // Start-up wrote showCompletedEvents back to the standard suite with its default.
    QCOMPARE(UserDefaults(app.services.environment().standardSuitePath())
                 .object(UserPreferences::showCompletedEventsKey),
        QVariant(true));
    // Nothing reads the store before the window asks for it.
    QVERIFY(!app.services.coreDataStack().isLoaded());
}

void TestUserPreferences::entryObjectStartupTaskSetsUpTheSystemTags()
{
    TestApp app("{}");
    CountdownApp &countdown = app.services.countdownApp();
    // The store is loaded before the startup task runs.
    countdown.loadStore();
    countdown.runStartupTask();
    QStringList names;
    for (const Tag &tag : app.services.dependencyContainer().tagRepository().fetchTags())
        names.append(tag.name);
    // Sorted, so the check does not depend on fetch order; only the three system tags exist.
    names.sort();
    QCOMPARE(names, QStringList({ "anniversaries", "birthdays", "uncategorized" }));
}

QTEST_GUILESS_MAIN(TestUserPreferences)
#include "tst_userpreferences.moc"
