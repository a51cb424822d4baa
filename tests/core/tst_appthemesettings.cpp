/*
 * Tests AppThemeSettings. It reads the theme from the "AppTheme" record of a UserDefaults JSON
 * file, writes each chosen theme straight back, and derives isDark from the theme or, for the
 * system theme, from a DesktopColorScheme. init() gives every test a fresh temporary folder and a
 * desktop scheme set to light, so no test sees another's file or desktop state. The record is an
 * object holding a type and a value; only a string value matching a theme's raw name reads as that
 * theme, and anything else reads as system. Tests reopen the file through a new UserDefaults to
 * show what was really saved.
 */
#include "appthemesettings.h"
#include "console.h"
#include "desktopcolorscheme.h"
#include "userdefaults.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestAppThemeSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storedRecordReads_data();
    void storedRecordReads();
    void choosingAThemeWritesThrough();
    void aThemeThatCannotBeSavedIsReportedAndStillHolds();
    void systemFollowsTheDesktopWhileForcedThemesDoNot();
    void switchingThemesChangesTheAppearanceAtOnce();

private:
    // Flipping the desktop preference is how tests make the system theme change under the
    // settings.
    void setDesktopDark(bool dark) { m_desktop->setPrefersDark(dark); }

    QString filePath() const { return m_dir->filePath(QStringLiteral("standard.json")); }
    // Held by unique_ptr so init() can swap in a new folder per test; the old QTemporaryDir
    // deletes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DesktopColorScheme> m_desktop;
};

void TestAppThemeSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_desktop = std::make_unique<DesktopColorScheme>();
    setDesktopDark(false);
}

void TestAppThemeSettings::storedRecordReads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Theme>("expected");
    // Builds a full record, e.g. record("string", "\"Dark\"") gives {"AppTheme": {"type":
    // "string", "value": "Dark"}}.
    auto record = [](const char *type, const char *value) {
        return QByteArray(R"({"AppTheme": {"type": ")") + type + R"(", "value": )" + value + "}}";
    };
    QTest::newRow("absent") << QByteArray("{}") << Theme::system;
    QTest::newRow("System") << record("string", R"("System")") << Theme::system;
    QTest::newRow("Light") << record("string", R"("Light")") << Theme::light;
    QTest::newRow("Dark") << record("string", R"("Dark")") << Theme::dark;
    QTest::newRow("unknown") << record("string", R"("Sepia")") << Theme::system;
    // Matching is case-sensitive: "dark" is not the raw name of the dark theme.
    QTest::newRow("wrong case") << record("string", R"("dark")") << Theme::system;
    // A record whose type is not string falls back to system even though the value is present.
    QTest::newRow("not a string") << record("integer", "2") << Theme::system;
}

void TestAppThemeSettings::storedRecordReads()
{
    QFETCH(QByteArray, file);
    QFETCH(Theme, expected);
    {
        QFile out(filePath());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    UserDefaults defaults(filePath());
    QCOMPARE(AppThemeSettings::storedTheme(defaults), expected);
    const AppThemeSettings settings(defaults);
    QCOMPARE(settings.theme(), expected);
    // Reading the record never rewrites it.
    QCOMPARE(UserDefaults(filePath()).object(AppThemeSettings::appThemeKey),
        defaults.object(AppThemeSettings::appThemeKey));
}

void TestAppThemeSettings::choosingAThemeWritesThrough()
{
    UserDefaults defaults(filePath());
    AppThemeSettings settings(defaults);
    QSignalSpy spy(&settings, &AppThemeSettings::themeChanged);
    // Each theme in turn must reach the file at once, and a fresh reader standing for the next
    // launch must see it.
    for (Theme theme : allCases<Theme>()) {
        settings.setTheme(theme);
        QCOMPARE(UserDefaults(filePath()).stringValue(AppThemeSettings::appThemeKey), rawValue(theme));
        UserDefaults nextLaunch(filePath());
        QCOMPARE(AppThemeSettings(nextLaunch).theme(), theme);
    }
    QCOMPARE(spy.count(), 2); // system was already in force

    // QML sets the theme's enum value; a number that is no theme is ignored.
    QVERIFY(settings.setProperty("theme", int(ThemeQml::Light)));
    QCOMPARE(settings.theme(), Theme::light);
    QCOMPARE(UserDefaults(filePath()).stringValue(AppThemeSettings::appThemeKey), QStringLiteral("Light"));
    // The return value is not checked; what matters is that the property still reads Light
    // afterwards.
    settings.setProperty("theme", 7);
    QCOMPARE(settings.property("theme").toInt(), int(ThemeQml::Light));
}

void TestAppThemeSettings::aThemeThatCannotBeSavedIsReportedAndStillHolds()
{
    // A folder where the file should be: nothing can replace it.
    QVERIFY(QDir().mkpath(filePath() + QStringLiteral("/in-the-way")));
    UserDefaults defaults(filePath());
    AppThemeSettings settings(defaults);
    ConsoleCapture capture;
    settings.setTheme(Theme::dark);
    // The failed save shows up as exactly one console line naming the key.
    QCOMPARE(capture.lines(), QStringList { QStringLiteral("❌ Failed to save preference: AppTheme") });
    // The theme still holds in memory, and isDark follows it, even though nothing was written.
    QCOMPARE(settings.theme(), Theme::dark);
    QVERIFY(settings.isDark());
}

void TestAppThemeSettings::systemFollowsTheDesktopWhileForcedThemesDoNot()
{
    UserDefaults defaults(filePath());
    // Only this test hands the desktop scheme to the settings, so only here can a desktop change
    // reach isDark.
    AppThemeSettings settings(defaults, m_desktop.get());
    QSignalSpy darkSpy(&settings, &AppThemeSettings::isDarkChanged);
    QVERIFY(!settings.isDark());

    setDesktopDark(true);
    QVERIFY(settings.systemIsDark());
    QVERIFY(settings.isDark());
    // One emission: the desktop turning dark flips isDark from false to true while the theme is
    // system.
    QCOMPARE(darkSpy.count(), 1);

    settings.setTheme(Theme::light);
    QVERIFY(!settings.isDark());
    // With light forced, the desktop going light and back to dark must not move isDark.
    setDesktopDark(false);
    setDesktopDark(true);
    QVERIFY(!settings.isDark());
    // The two emissions are the desktop turning dark and the switch to light; the forced theme
    // adds none.
    QCOMPARE(darkSpy.count(), 2);
}

void TestAppThemeSettings::switchingThemesChangesTheAppearanceAtOnce()
{
    UserDefaults defaults(filePath());
    AppThemeSettings settings(defaults);
    QSignalSpy darkSpy(&settings, &AppThemeSettings::isDarkChanged);

    settings.setTheme(Theme::dark);
    QVERIFY(settings.isDark());
    settings.setTheme(Theme::system); // the desktop is light
    QVERIFY(!settings.isDark());
    settings.setTheme(Theme::light); // light already in force: no change to announce
    // Dark moves isDark false to true, system on the light desktop moves it back, and light leaves
    // it false, so there are 2 emissions.
    QCOMPARE(darkSpy.count(), 2);
}

QTEST_MAIN(TestAppThemeSettings)
#include "tst_appthemesettings.moc"
