/*
 * Checks that every kind of user-facing text comes out as the expected English without a
 * catalogue, unchanged under the English catalogue, and in German under the German catalogue. One
 * shared data table holds, per row, a lambda that produces the text through the real code path,
 * plus the English and German results; three test functions reuse that table and differ only in
 * which catalogue they install first. Each test keeps the translator it installs in m_translator,
 * and cleanup() removes and deletes it after every row, so no catalogue leaks into the next row.
 * Further tests check that stored strings stay English, which locales get a catalogue, and that
 * installed folders win over built-in ones.
 */
#include "clock.h"
#include "datevalidator.h"
#include "errors.h"
#include "liveactivityerror.h"
#include "notificationschedulerservice.h"
#include "permissiondialogcontroller.h"
#include "tagvalidationservice.h"
#include "testfixtures.h"
#include "timedisplaymode.h"
#include "titlevalidator.h"
#include "translations.h"
#include "usernotificationcenter.h"
#include "widgettimedisplayservice.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

// Every kind of text the programs show, each through the code that shows it, in English and in
// German. English is what the texts are without any catalogue, and what the English catalogue
// (which only adds plural forms) must leave exactly as it is.

using Text = std::function<QString()>;
// Registers the std::function alias with the meta-type system, which QTest::addColumn<Text> and
// QFETCH need in order to store and fetch the lambdas.
Q_DECLARE_METATYPE(Text)

namespace {
// Every date in the rows is an offset from this fixed instant, so no result depends on the real
// clock.
const QDateTime now = at("2026-05-10T08:00:00Z");
// This ID appears verbatim in expected texts and notification identifiers below, so changing it
// means changing those rows too.
const QUuid eventId = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));

// Starts from Event::newEvent(now) and overwrites only the fields the rows depend on; the mode
// defaults to counting down.
Event makeEvent(const QString &title, const QDateTime &date, CountMode mode = CountMode::countdown)
{
    Event event = Event::newEvent(now);
    event.id = eventId;
    event.title = title;
    event.emoji = QStringLiteral("🎂");
    event.date = date;
    event.countMode = mode;
    return event;
}

QString widgetPhrase(const Event &event)
{
    // Evaluated with a UTC calendar at the fixed instant, and only the display text is kept.
    return WidgetTimeDisplayService(Calendar("UTC")).widgetTimeDisplay(event, now).displayText;
}

QString widgetPhrase(qint64 seconds, CountMode mode = CountMode::countdown)
{
    // Positive offsets put the event in the future, negative ones in the past; for example 3 *
    // 86'400 + 60 is three days and a minute ahead.
    return widgetPhrase(makeEvent(QStringLiteral("Trip"), now.addSecs(seconds), mode));
}

QString firstMessage(const QList<ValidationError> &findings)
{
    // Returns a readable placeholder instead of calling constFirst() on an empty list, so a row
    // that finds nothing fails with a visible value.
    return findings.isEmpty() ? QStringLiteral("(none)") : findings.constFirst().message();
}

// The scheduled notifications and the registered actions, as the notification centre received them.
struct Notifications
{
    // Members are initialised in declaration order, which matters here: the centre needs the
    // folder's path and the clock, and the scheduler needs the centre.
    QTemporaryDir dir;
    ManualClock clock { now };
    UserNotificationCenter center { dir.path(), clock, Calendar("UTC") };
    NotificationSchedulerService scheduler { center, clock, Calendar("UTC") };

    Notifications()
    {
        // Authorised up front; the permission question itself is exercised separately by
        // permissionDialogTexts().
        center.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
    }

    // Schedules reminders for an event ten days out, then picks the pending request with the given
    // identifier; a miss returns a marker string, so the comparison shows it instead of an empty
    // body.
    QString body(ReminderOption option, const QString &identifier)
    {
        scheduler.scheduleNotifications(makeEvent(QStringLiteral("Trip"), now.addDays(10)), option);
        for (const NotificationRequest &request : center.pendingRequests()) {
            if (request.identifier == identifier)
                return request.content.body;
        }
        return QStringLiteral("(not scheduled)");
    }

    QString liveCountdownOffer()
    {
        // Uses an event one day ahead and returns the body of the first pending request, or an
        // empty string if nothing was scheduled.
        scheduler.scheduleLiveActivityNotification(makeEvent(QStringLiteral("Trip"), now.addDays(1)));
        const QList<NotificationRequest> pending = center.pendingRequests();
        return pending.isEmpty() ? QString() : pending.constFirst().content.body;
    }

    QStringList actionTitles()
    {
        // Titles are collected category by category and, within each, action by action, so the
        // joined result depends on registration order.
        scheduler.registerNotificationCategories();
        QStringList titles;
        for (const NotificationCategory &category : center.notificationCategories()) {
            for (const NotificationAction &action : category.actions)
                titles.append(action.title);
        }
        return titles;
    }
};

// The question as the window's dialog shows it: the notification centre asks, the dialog's controller
// holds the texts the dialog binds to.
QStringList permissionDialogTexts()
{
    QTemporaryDir dir;
    ManualClock clock(now);
    // The dialog controller is registered as the centre's prompter, so the authorisation request
    // fills its texts.
    PermissionDialogController dialog(nullptr);
    UserNotificationCenter center(dir.path(), clock, Calendar("UTC"));
    center.setPermissionPrompter(&dialog);
    center.requestAuthorization(UserNotificationCenter::AuthorizationOption::alert, {});
    // The texts are read while the question is still open; only then is it answered with a
    // refusal.
    const QStringList texts { dialog.title(), dialog.denyTitle(), dialog.allowTitle() };
    dialog.answer(false);
    return texts;
}

// qsTr() in a screen's file looks its texts up under the file's name.
QString screenText(const char *file, const char *english)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The English text is pasted into the QML source between quotes unescaped, so it must not
    // contain a quote or a backslash.
    component.setData(
        QByteArray("import QtQml\nQtObject { property string text: qsTr(\"") + english + "\") }",
        QUrl(QStringLiteral("qrc:/qt/qml/Dayspark/Screens/") + QLatin1String(file)));
    std::unique_ptr<QObject> object(component.create());
    // On a failed create the QML error string is returned, so the failing row shows why.
    return object ? object->property("text").toString() : component.errorString();
}
} // namespace

// Data-driven Qt test; m_translator holds whichever translator the current row installed, or stays
// null.
class TestTranslations : public QObject
{
    Q_OBJECT

    QTranslator *m_translator = nullptr;

    // Not a slot, so QtTest does not run it as a test; the three _data slots below forward to it.
    void texts_data();

private slots:
    void cleanup();

    void englishWithoutCatalogue_data() { texts_data(); }
    void englishWithoutCatalogue();
    void englishCatalogueChangesNothing_data() { texts_data(); }
    void englishCatalogueChangesNothing();
    void german_data() { texts_data(); }
    void german();

    void storedStringsStayEnglish();
    void catalogueFollowsTheLocale_data();
    void catalogueFollowsTheLocale();
    void folders_data();
    void folders();
};

void TestTranslations::texts_data()
{
    QTest::addColumn<Text>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // Turns the UTF-8 literals into QStrings and adds one row named after the case.
    auto row = [](const char *name, const char *english, const char *german, Text text) {
        QTest::newRow(name) << text << QString::fromUtf8(english) << QString::fromUtf8(german);
    };

    // Option labels and summaries.
    row("colour", "green", "Grün", [] { return displayName(EventColor::green); });
    row("count mode", "Count Up", "Hochzählen", [] { return displayName(CountMode::countup); });
    row("reminder", "1 Week Before", "1 Woche vorher", [] { return displayName(ReminderOption::oneWeek); });
    row("card style", "Gradient", "Farbverlauf", [] { return displayName(EventCardStyle::gradient); });
    row("theme", "Dark", "Dunkel", [] { return displayName(Theme::dark); });
    row("sort option", "Upcoming First", "Bevorstehende zuerst",
        [] { return displayName(EventSortOption::dateAscending); });
    row("unit option", "Hours", "Stunden", [] { return displayName(TimeUnit::hours); });
    row("dynamic mode", "Dynamic", "Dynamisch", [] { return TimeDisplayMode::dynamic().shortLabel(); });
    row("dynamic summary", "Automatically adapts based on time remaining",
        "Passt sich automatisch an die verbleibende Zeit an",
        [] { return TimeDisplayMode::dynamic().summary(); });
    // The German rows tell one unit from several ("Einheit" against "Einheiten"), while both
    // English tests expect "units" for a count of 1 as well as 3.
    row("custom, 1 unit", "Custom (1 units)", "Benutzerdefiniert (1 Einheit)",
        [] { return TimeDisplayMode::custom({ TimeUnit::days }).shortLabel(); });
    row("custom, 3 units", "Custom (3 units)", "Benutzerdefiniert (3 Einheiten)", [] {
        return TimeDisplayMode::custom({ TimeUnit::days, TimeUnit::hours, TimeUnit::minutes }).shortLabel();
    });
    // The units are given as minutes then months, yet the summary lists Months before Minutes, so
    // its order does not follow the order passed in.
    row("custom summary", "Custom: Months, Minutes", "Benutzerdefiniert: Monate, Minuten", [] {
        return TimeDisplayMode::custom({ TimeUnit::minutes, TimeUnit::months }).summary();
    });
    // With no units the summary keeps its prefix and trailing space.
    row("custom summary, no units",
        "Custom: ", "Benutzerdefiniert: ", [] { return TimeDisplayMode::custom({}).summary(); });

    // Unit labels after a count: singular for exactly one, plural for every other count.
    row("1 day", "Day", "Tag", [] { return label(TimeUnit::days, 1); });
    row("5 days", "Days", "Tage", [] { return label(TimeUnit::days, 5); });
    row("0 days", "Days", "Tage", [] { return label(TimeUnit::days, 0); });
    row("-1 days", "Days", "Tage", [] { return label(TimeUnit::days, -1); });
    row("1 hour", "Hour", "Stunde", [] { return label(TimeUnit::hours, 1); });
    row("2 hours", "Hours", "Stunden", [] { return label(TimeUnit::hours, 2); });
    // Three billion is beyond a 32-bit int, so label must accept a wider count and still choose
    // the plural.
    row("a count beyond an int", "Seconds", "Sekunden",
        [] { return label(TimeUnit::seconds, 3'000'000'000); });

    // Tag display names: system names translate whoever created the tag; user names only capitalise.
    auto tagNamed = [](const char *name, bool isSystemTag) {
        // Only the name and the system flag are set; the other fields stay default.
        return Tag { {}, QString::fromUtf8(name), isSystemTag, {}, {} }.displayName();
    };
    row("system tag", "Birthdays", "Geburtstage", [=] { return tagNamed("birthdays", true); });
    // Although not a system tag, this name still comes out as "Ohne Kategorie" in German, so
    // translation does not hinge on the flag alone.
    row("user tag named like one", "Uncategorized", "Ohne Kategorie",
        [=] { return tagNamed("UNCATEGORIZED", false); });
    // Each word is capitalised and the text is the same in both languages.
    row("user tag", "Summer Trip", "Summer Trip", [=] { return tagNamed("summer trip", false); });

    // Validation messages, from the validators the forms run.
    row("title too short", "Title must be at least 2 characters long",
        "Der Titel muss mindestens 2 Zeichen lang sein",
        [] { return firstMessage(TitleValidator().validate(makeEvent(QStringLiteral("A "), now))); });
    row("empty title", "Event title cannot be empty", "Der Titel darf nicht leer sein",
        [] { return firstMessage(TitleValidator().validate(makeEvent(QStringLiteral(" "), now))); });
    // 400 days is past the default limit of one year.
    row("date too far, 1 year", "Date cannot be more than 1 year in the future",
        "Das Datum darf höchstens 1 Jahr in der Zukunft liegen", [] {
            const ManualClock clock(now);
            const DateValidator validator(clock, Calendar("UTC"));
            return firstMessage(validator.validate(makeEvent(QStringLiteral("Trip"), now.addDays(400))));
        });
    row("date too far, 2 years", "Date cannot be more than 2 years in the future",
        "Das Datum darf höchstens 2 Jahre in der Zukunft liegen", [] {
            const ManualClock clock(now);
            // The third argument raises the limit to two years, which 800 days still exceeds.
            const DateValidator validator(clock, Calendar("UTC"), 2);
            return firstMessage(validator.validate(makeEvent(QStringLiteral("Trip"), now.addDays(800))));
        });
    auto tagFinding = [](const QString &name) {
        // A name that passes validation falls back to the empty-tag message, which fails the row
        // visibly.
        return TagValidationService().validate(name, {}).value_or(ValidationError::emptyTag()).message();
    };
    row("tag too long", "Tag name cannot exceed 20 characters",
        "Der Tag-Name darf höchstens 20 Zeichen lang sein",
        [=] { return tagFinding(QString(21, QLatin1Char('a'))); });
    row("tag special characters", "Tag name can only contain letters, numbers, and spaces",
        "Der Tag-Name darf nur Buchstaben, Ziffern und Leerzeichen enthalten",
        [=] { return tagFinding(QStringLiteral("a-b")); });
    row("tag too short", "Tag name must be at least 1 character",
        "Der Tag-Name muss mindestens 1 Zeichen lang sein",
        [] { return ValidationError::tagTooShort(1).message(); });

    // Error descriptions; what an error carries goes in unchanged.
    row("event not found", "Event with ID 0F8FAD5B-D9CB-469F-A165-70867728950E not found",
        "Ereignis mit der ID 0F8FAD5B-D9CB-469F-A165-70867728950E nicht gefunden",
        [] { return EventError::eventNotFound(eventId).localizedDescription(); });
    // The argument contains "%" and "%1" and must come through unchanged, not be treated as
    // placeholders.
    row("duplicate event", "Event '100% %1 done' already exists", "Ereignis „100% %1 done“ existiert bereits",
        [] { return EventError::duplicateEvent(QStringLiteral("100% %1 done")).localizedDescription(); });
    row("tag error", "The operation couldn’t be completed.", "Der Vorgang konnte nicht abgeschlossen werden.",
        [] { return TagError::systemTagDeletionNotAllowed().localizedDescription(); });
    row("save failed", "Failed to save data: disk I/O error",
        "Daten konnten nicht gespeichert werden: disk I/O error", [] {
            return CoreDataError::saveFailed({ QStringLiteral("disk I/O error") }).localizedDescription();
        });
    // An empty entity name leaves only " not found".
    row("entity not found", " not found", " nicht gefunden",
        [] { return CoreDataError::entityNotFound(QString()).localizedDescription(); });
    row("live activity error", "The event is not within the next 10 minutes.",
        "Das Ereignis liegt nicht innerhalb der nächsten 10 Minuten.",
        [] { return LiveActivityError::eventTooFarAway().localizedDescription(); });
    // A system error's own message passes through untranslated.
    row("live activity system error", "refused", "refused",
        [] { return LiveActivityError::systemError(QStringLiteral("refused")).localizedDescription(); });

    // Notifications as the notification centre receives them.
    const QString reminder = QStringLiteral("event_0F8FAD5B-D9CB-469F-A165-70867728950E_reminder_");
    row("week reminder", "1 week left before the event starts!",
        "Noch 1 Woche bis zum Beginn des Ereignisses!", [=] {
            return Notifications().body(ReminderOption::oneWeek, reminder + QStringLiteral("1 Week Before"));
        });
    row("event start", "Event starting now!", "Das Ereignis beginnt jetzt!", [=] {
        return Notifications().body(ReminderOption::whenFinished, reminder + QStringLiteral("When Finished"));
    });
    row("live countdown offer", "Start Live Countdown to track your event in real-time!",
        "Starte den Live-Countdown, um dein Ereignis in Echtzeit zu verfolgen!",
        [] { return Notifications().liveCountdownOffer(); });
    // Joining with '|' compares every title and their order in one check.
    row("action titles", "Start Live Countdown|Dismiss", "Live-Countdown starten|Schließen",
        [] { return Notifications().actionTitles().join(QLatin1Char('|')); });

    // The permission question and a screen's own text.
    row("permission dialog", "“Dayspark” Would Like to Send You Notifications|Don't Allow|Allow",
        "„Dayspark“ möchte dir Mitteilungen senden|Nicht erlauben|Erlauben",
        [] { return permissionDialogTexts().join(QLatin1Char('|')); });
    row("screen text", "Get Started", "Los geht’s",
        [] { return screenText("onboarding/OnboardingPageView.qml", "Get Started"); });

    // The widget's phrase, unit label included.
    row("widget: 3 days left", "3 Days left", "Noch 3 Tage", [] { return widgetPhrase(3 * 86'400 + 60); });
    row("widget: 1 day left", "1 Day left", "Noch 1 Tag", [] { return widgetPhrase(36 * 3'600); });
    row("widget: 2 months left", "2 Months left", "Noch 2 Monate", [] { return widgetPhrase(65 * 86'400); });
    // Counting up, 400 days ago is "1 Year" and 800 days ago is "2 Years"; 40 days is "1 Month";
    // one second is "1 Second".
    row("widget: since 1 year", "since 1 Year", "seit 1 Jahr",
        [] { return widgetPhrase(-400 * 86'400, CountMode::countup); });
    row("widget: since 2 days", "since 2 Days", "seit 2 Tagen",
        [] { return widgetPhrase(-2 * 86'400 - 5, CountMode::countup); });
    row("widget: since 5 hours", "since 5 Hours", "seit 5 Stunden",
        [] { return widgetPhrase(-5 * 3'600, CountMode::countup); });
    row("widget: since 2 years", "since 2 Years", "seit 2 Jahren",
        [] { return widgetPhrase(-800 * 86'400, CountMode::countup); });
    row("widget: since 1 month", "since 1 Month", "seit 1 Monat",
        [] { return widgetPhrase(-40 * 86'400, CountMode::countup); });
    row("widget: since 3 minutes", "since 3 Minutes", "seit 3 Minuten",
        [] { return widgetPhrase(-3 * 60 - 5, CountMode::countup); });
    row("widget: since 1 second", "since 1 Second", "seit 1 Sekunde",
        [] { return widgetPhrase(-1, CountMode::countup); });
    // A countdown ten seconds past reads "Event Started!", while one 3'601 seconds past reads
    // "Completed!".
    row("widget: started", "Event Started!", "Ereignis hat begonnen!", [] { return widgetPhrase(-10); });
    row("widget: completed", "Completed!", "Abgeschlossen!", [] { return widgetPhrase(-3'601); });
    // Counting up from exactly now gives "Just started".
    row("widget: just started", "Just started", "Gerade begonnen",
        [] { return widgetPhrase(0, CountMode::countup); });
}

void TestTranslations::cleanup()
{
    // Runs after every row; removing the translator keeps englishWithoutCatalogue, which installs
    // none, free of an earlier catalogue.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        // The test owns the translator that installTranslations returned, so it deletes it here.
        delete m_translator;
        m_translator = nullptr;
    }
}

void TestTranslations::englishWithoutCatalogue()
{
    QFETCH(Text, text);
    QFETCH(QString, english);
    QCOMPARE(text(), english);
}

void TestTranslations::englishCatalogueChangesNothing()
{
    // installTranslations installs the catalogue into the application and returns it, or null when
    // the locale has none (see catalogueFollowsTheLocale).
    m_translator = installTranslations(
        *QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_translator);
    QFETCH(Text, text);
    QFETCH(QString, english);
    QCOMPARE(text(), english);
}

void TestTranslations::german()
{
    m_translator
        = installTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(m_translator);
    QFETCH(Text, text);
    QFETCH(QString, german);
    QCOMPARE(text(), german);
}

void TestTranslations::storedStringsStayEnglish()
{
    // A German locale with no country still gets the German catalogue.
    m_translator = installTranslations(*QCoreApplication::instance(), QLocale(QLocale::German));
    QVERIFY(m_translator);
    QCOMPARE(rawValue(ReminderOption::oneWeek), QStringLiteral("1 Week Before"));
    QCOMPARE(rawValue(TimeUnit::days), QStringLiteral("Days"));
    QCOMPARE(fromRawValue<Theme>(QStringLiteral("Dark")), Theme::dark);
    // Only the stored English string parses; the German label is rejected.
    QCOMPARE(fromRawValue<Theme>(QStringLiteral("Dunkel")), std::nullopt);
    QCOMPARE(TimeDisplayMode::custom({ TimeUnit::days }).toJson(),
        QByteArray(R"({"type":"custom","selectedUnits":["Days"]})"));
    QCOMPARE(storedName(SystemTagKind::birthdays), QStringLiteral("birthdays"));
    // The identifiers name the option by its stored string, whatever the language.
    QVERIFY(NotificationSchedulerService::notificationIdentifiers(eventId).contains(
        QStringLiteral("event_0F8FAD5B-D9CB-469F-A165-70867728950E_reminder_1 Day Before")));
}

void TestTranslations::catalogueFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("label");

    // Austrian and Swiss German use the German catalogue and British English uses the English one;
    // French and the C locale get none.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true << QStringLiteral("Dunkel");
    QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << true
                                     << QStringLiteral("Dunkel");
    QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland) << true
                                  << QStringLiteral("Dunkel");
    QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true
                                     << QStringLiteral("Dark");
    QTest::newRow("French: no catalogue") << QLocale(QLocale::French) << false << QStringLiteral("Dark");
    QTest::newRow("C") << QLocale::c() << false << QStringLiteral("Dark");
}

void TestTranslations::catalogueFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, installed);
    QFETCH(QString, label);
    m_translator = installTranslations(*QCoreApplication::instance(), locale);
    // Without a catalogue the pointer is null and the label stays English.
    QCOMPARE(m_translator != nullptr, installed);
    QCOMPARE(displayName(Theme::dark), label);
}

void TestTranslations::folders_data()
{
    QTest::addColumn<QStringList>("installed"); // catalogues copied into the first folder
    QTest::addColumn<QString>("loadedFrom"); // "installed" or "built-in"

    // The third row installs only the English catalogue, so a German request must still fall back
    // to the built-in folder.
    QTest::newRow("installed catalogue first") << QStringList { "dayspark_de.qm" } << "installed";
    QTest::newRow("nothing installed") << QStringList {} << "built-in";
    QTest::newRow("only another language installed") << QStringList { "dayspark_en.qm" } << "built-in";
}

// The catalogues installed beside the programs come before the built-in ones, language by language.
void TestTranslations::folders()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, loadedFrom);
    QTemporaryDir folder;
    for (const QString &name : installed)
        QVERIFY(QFile::copy(QStringLiteral(":/i18n/") + name, folder.filePath(name)));

    // The third argument gives the folders to search, in order.
    m_translator = installTranslations(*QCoreApplication::instance(),
        QLocale(QLocale::German, QLocale::Germany), { folder.path(), QStringLiteral(":/i18n") });
    QVERIFY(m_translator);
    const QString expected = loadedFrom == QLatin1String("installed")
        ? folder.filePath(QStringLiteral("dayspark_de.qm"))
        : QStringLiteral(":/i18n/dayspark_de.qm");
    // The translator's file path tells which folder supplied the catalogue.
    QCOMPARE(m_translator->filePath(), expected);
    QCOMPARE(displayName(Theme::dark), QStringLiteral("Dunkel"));

    // The installed folder sits in the prefix's data folder, found from the program's own folder.
    QVERIFY(translationFolders().constFirst().endsWith(QStringLiteral("/share/dayspark/translations")));
    QCOMPARE(translationFolders().constLast(), QStringLiteral(":/i18n"));
}

// Creates a QCoreApplication without a GUI, which installTranslations needs through
// QCoreApplication::instance().
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
