#include "apptestfixture.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "hapticservice.h"
#include "tagrepositoryprotocol.h"
#include "testfixtures.h"
#include "userdefaults.h"
#include "userpreferences.h"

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
    void entryObjectLoadsPreferencesAtStart();
    void entryObjectStartupTaskSetsUpTheSystemTags();

private:
    PreferenceFiles m_files;
    QString freshFile(const QByteArray &contents) { return m_files.freshFile(contents); }
};

static QByteArray entry(const char *key, const char *type, const char *value)
{
    return QByteArray("\"") + key + "\": {\"type\": \"" + type + "\", \"value\": " + value + "}";
}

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
    QTest::newRow("no file") << QByteArray() << gradient << true << false << false << QVariant();
    QTest::newRow("empty suite") << QByteArray("{}") << gradient << true << false << false << QVariant();
    QTest::newRow("not json") << QByteArray("garbage") << gradient << true << false << false << QVariant();
    QTest::newRow("each style: Simple")
        << "{" + entry("selectedCardStyle", "string", "\"Simple\"") + "}" << EventCardStyle::simple << true
        << false << false << QVariant(QStringLiteral("Simple"));
    QTest::newRow("each style: Modern")
        << "{" + entry("selectedCardStyle", "string", "\"Modern\"") + "}" << EventCardStyle::modern << true
        << false << false << QVariant(QStringLiteral("Modern"));
    QTest::newRow("style in the wrong case")
        << "{" + entry("selectedCardStyle", "string", "\"simple\"") + "}" << gradient << true << false
        << false << QVariant(QStringLiteral("simple"));
    QTest::newRow("style stored as a bool") << "{" + entry("selectedCardStyle", "bool", "true") + "}"
                                            << gradient << true << false << false << QVariant(true);
    QTest::newRow("completed hidden") << "{" + entry("showCompletedEvents", "bool", "false") + "}" << gradient
                                      << false << false << false << QVariant();
    QTest::newRow("completed as integer 0") << "{" + entry("showCompletedEvents", "integer", "0") + "}"
                                            << gradient << true << false << false << QVariant();
    QTest::newRow("completed as string false")
        << "{" + entry("showCompletedEvents", "string", "\"false\"") + "}" << gradient << true << false
        << false << QVariant();
    QTest::newRow("returning user") << "{" + entry("hasCompletedOnboarding", "bool", "true") + ","
            + entry("hasCreatedFirstEvent", "bool", "true") + ","
            + entry("selectedCardStyle", "string", "\"Modern\"") + "}"
                                    << EventCardStyle::modern << true << true << true
                                    << QVariant(QStringLiteral("Modern"));
    QTest::newRow("flags as strings") << "{" + entry("hasCompletedOnboarding", "string", "\"true\"") + ","
            + entry("hasCreatedFirstEvent", "integer", "1") + "}"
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
    QVERIFY(preferences.setProperty("selectedCardStyle", int(EventCardStyleQml::Simple)));
    QCOMPARE(preferences.selectedCardStyle(), EventCardStyle::simple);
    QCOMPARE(preferences.property("selectedCardStyle").toInt(), int(EventCardStyleQml::Simple));
    for (const int outside : { -1, 3, 99 }) {
        preferences.setProperty("selectedCardStyle", outside);
        QCOMPARE(preferences.selectedCardStyle(), EventCardStyle::simple);
    }
    QCOMPARE(UserDefaults(path).stringValue(UserPreferences::selectedCardStyleKey), QStringLiteral("Simple"));
}

// Everything the preferences change lands in the suite they were given, the haptics switch included,
// and nothing in another suite.
void TestUserPreferences::everythingIsKeptInTheGivenSuite()
{
    const QString path = freshFile({});
    const QString other = freshFile({});
    UserDefaults defaults(path);
    UserDefaults otherDefaults(other);
    HapticService haptics(defaults);
    UserPreferences preferences(defaults, haptics);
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

void TestUserPreferences::entryObjectLoadsPreferencesAtStart()
{
    const TestApp app("{" + entry("hasCompletedOnboarding", "bool", "true") + "}");
    const CountdownApp &countdown = app.services.countdownApp();
    QVERIFY(countdown.userPreferences());
    QVERIFY(countdown.userPreferences()->hasCompletedOnboarding());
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
    countdown.loadStore();
    countdown.runStartupTask();
    QStringList names;
    for (const Tag &tag : app.services.dependencyContainer().tagRepository().fetchTags())
        names.append(tag.name);
    names.sort();
    QCOMPARE(names, QStringList({ "anniversaries", "birthdays", "uncategorized" }));
}

QTEST_GUILESS_MAIN(TestUserPreferences)
#include "tst_userpreferences.moc"
