/*
 * Checks that CardStyledViewModel mirrors the card style of whichever UserPreferences it was last
 * given, announcing changes through cardStyleChanged and userPreferencesChanged. It returns to
 * Simple when those preferences are destroyed. OwnPreferences builds each UserPreferences on its
 * own fresh file from PreferenceFiles, so the two sets used in one test keep separate picks.
 */
#include "cardstyledviewmodel.h"
#include "hapticservice.h"
#include "testfixtures.h"
#include "userdefaults.h"
#include "userpreferences.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Preferences of their own, in a fresh file.
class OwnPreferences
{
public:
    // Members are built in declaration order, so m_defaults and m_haptics exist before preferences
    // is given them. Reordering the fields would hand preferences unbuilt objects. Setting the
    // style in the body makes each instance start with the style asked for.
    OwnPreferences(PreferenceFiles &files, EventCardStyle style)
        : m_defaults(files.freshFile())
        , m_haptics(m_defaults)
        , preferences(m_defaults, m_haptics)
    {
        preferences.setSelectedCardStyle(style);
    }

private:
    UserDefaults m_defaults;
    HapticService m_haptics;

public:
    UserPreferences preferences;
};

class TestCardStyledViewModel : public QObject
{
    Q_OBJECT

private slots:
    void followsTheStyleOfTheLatestPreferencesOnly();
    void fallsBackToSimpleWhenThePreferencesGo();

private:
    PreferenceFiles m_files;
};

void TestCardStyledViewModel::followsTheStyleOfTheLatestPreferencesOnly()
{
    CardStyledViewModel viewModel;
    QSignalSpy styleSpy(&viewModel, &CardStyledViewModel::cardStyleChanged);
    QSignalSpy preferencesSpy(&viewModel, &CardStyledViewModel::userPreferencesChanged);
    QCOMPARE(viewModel.cardStyle(), EventCardStyleQml::Simple);

    OwnPreferences first(m_files, EventCardStyle::modern);
    viewModel.setUserPreferences(&first.preferences);
    QCOMPARE(viewModel.cardStyle(), EventCardStyleQml::Modern);
    QCOMPARE(styleSpy.count(), 1);
    QCOMPARE(preferencesSpy.count(), 1);

    // The same preferences again announce nothing.
    viewModel.setUserPreferences(&first.preferences);
    QCOMPARE(styleSpy.count(), 1);
    QCOMPARE(preferencesSpy.count(), 1);

    // A change inside the current preferences reaches the view model without another
    // setUserPreferences call, with one cardStyleChanged per change.
    first.preferences.setSelectedCardStyle(EventCardStyle::gradient);
    QCOMPARE(viewModel.cardStyle(), EventCardStyleQml::Gradient);
    QCOMPARE(styleSpy.count(), 2);

    // Once other preferences are set, the first ones' picks are none of its business.
    OwnPreferences second(m_files, EventCardStyle::simple);
    viewModel.setUserPreferences(&second.preferences);
    QCOMPARE(viewModel.cardStyle(), EventCardStyleQml::Simple);
    QCOMPARE(styleSpy.count(), 3);
    first.preferences.setSelectedCardStyle(EventCardStyle::modern);
    QCOMPARE(styleSpy.count(), 3);
    QCOMPARE(viewModel.cardStyle(), EventCardStyleQml::Simple);
}

void TestCardStyledViewModel::fallsBackToSimpleWhenThePreferencesGo()
{
    CardStyledViewModel viewModel;
    auto owned = std::make_unique<OwnPreferences>(m_files, EventCardStyle::gradient);
    viewModel.setUserPreferences(&owned->preferences);
    QCOMPARE(viewModel.cardStyle(), EventCardStyleQml::Gradient);

    // Destroying the preferences object clears the view model's pointer and resets its style by
    // itself, with no call made on the view model.
    owned.reset();
    QCOMPARE(viewModel.userPreferences(), nullptr);
    QCOMPARE(viewModel.cardStyle(), EventCardStyleQml::Simple);
}

QTEST_GUILESS_MAIN(TestCardStyledViewModel)
#include "tst_cardstyledviewmodel.moc"
