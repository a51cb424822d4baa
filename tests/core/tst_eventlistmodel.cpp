/*
 * Tests what QML reads from EventListModel rows and the labels OptionNames gives for option
 * values. A single sample event, with each option set away from its default, is appended.
 * QAbstractItemModelTester watches the model and fails the test if the append breaks any model
 * rule. Each role is read back as its QML-side type: enums as Qml values whose integers match the
 * model's cases, the display mode as a TimeDisplayModeValue, and the whole event as an EventValue.
 */
#include "eventlistmodel.h"
#include "qmloptions.h"

#include <QAbstractItemModelTester>
#include <QTest>

class TestEventListModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsCarryTypedValues();
    void optionLabelsAreTheModelsOwn();
};

namespace {
Event sampleEvent()
{
    Event event = Event::newEvent(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
    // A fixed id lets the id role's string be compared literally; it comes back in upper case
    // without braces.
    event.id = QUuid::fromString(QStringLiteral("6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f"));
    event.title = QStringLiteral("Trip");
    event.emoji = QStringLiteral("✈️");
    event.date = QDateTime(QDate(2026, 4, 1), QTime(8, 0), Qt::UTC);
    event.color = EventColor::orange;
    event.countMode = CountMode::countup;
    event.reminderOption = ReminderOption::oneWeek;
    event.timeDisplayMode = TimeDisplayMode::custom({ TimeUnit::days, TimeUnit::hours });
    // Tag names are stored in lower case, work first; the tag-names role is expected to return
    // them capitalised and sorted, Birthdays before Work.
    event.tags = { Tag { QUuid::createUuid(), QStringLiteral("work"), false, {}, {} },
        Tag { QUuid::createUuid(), QStringLiteral("birthdays"), true, {}, {} } };
    return event;
}
} // namespace

// What QML reads from a row: enum values with the model's case numbers, the display mode as a value
// with its units, the event as a value; never a stored string or a map.
void TestEventListModel::rowsCarryTypedValues()
{
    EventListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const Event event = sampleEvent();
    model.append({ event });
    const QModelIndex row = model.index(0);

    QCOMPARE(
        row.data(EventListModel::IdRole).toString(), QStringLiteral("6F1C2D3E-4A5B-4C6D-8E9F-0A1B2C3D4E5F"));
    QCOMPARE(row.data(EventListModel::ColorRole).value<EventColorQml::Value>(), EventColorQml::Orange);
    // The colour role also converts to the plain integer of the Qml case, which is what QML
    // compares against.
    QCOMPARE(row.data(EventListModel::ColorRole).toInt(), int(EventColorQml::Orange));
    QCOMPARE(row.data(EventListModel::CountModeRole).value<CountModeQml::Value>(), CountModeQml::Countup);
    QCOMPARE(row.data(EventListModel::ReminderOptionRole).value<ReminderOptionQml::Value>(),
        ReminderOptionQml::OneWeek);
    const auto mode = row.data(EventListModel::TimeDisplayModeRole).value<TimeDisplayModeValue>();
    QVERIFY(!mode.isDynamic());
    QCOMPARE(mode.selectedUnits(), (QList<TimeUnitQml::Value> { TimeUnitQml::Days, TimeUnitQml::Hours }));
    // The value's short label must equal the one the C++ display mode gives, so QML and C++ cannot
    // show different text.
    QCOMPARE(mode.shortLabel(), event.timeDisplayMode.shortLabel());
    QCOMPARE(row.data(EventListModel::TagNamesRole).toStringList(),
        (QStringList { QStringLiteral("Birthdays"), QStringLiteral("Work") }));

    const auto value = row.data(EventListModel::EventRole).value<EventValue>();
    QVERIFY(value.isValid());
    // The event carried in the value compares equal to the one appended.
    QCOMPARE(value.event(), event);
    QCOMPARE(value.title(), event.title);
    QCOMPARE(value.color(), EventColorQml::Orange);
    // A default-constructed EventValue is invalid and has an empty id.
    QVERIFY(!EventValue().isValid());
    QVERIFY(EventValue().eventId().isEmpty());
}

// One label per option, the model's; a number that is no case has none.
void TestEventListModel::optionLabelsAreTheModelsOwn()
{
    // For every case, the label for its Qml value equals displayName() of the C++ case.
    for (const EventCardStyle style : allCases<EventCardStyle>())
        QCOMPARE(OptionNames::cardStyle(toQml(style)), displayName(style));
    for (const Theme theme : allCases<Theme>())
        QCOMPARE(OptionNames::theme(toQml(theme)), displayName(theme));
    for (const ReminderOption option : allCases<ReminderOption>())
        QCOMPARE(OptionNames::reminderOption(toQml(option)), displayName(option));
    for (const CountMode mode : allCases<CountMode>())
        QCOMPARE(OptionNames::countMode(toQml(mode)), displayName(mode));
    for (const EventColor color : allCases<EventColor>())
        QCOMPARE(OptionNames::eventColor(toQml(color)), displayName(color));
    // Unit labels depend on the count, so the singular and the plural are both checked.
    QCOMPARE(OptionNames::timeUnit(TimeUnitQml::Days, 1), label(TimeUnit::days, 1));
    QCOMPARE(OptionNames::timeUnit(TimeUnitQml::Days, 2), label(TimeUnit::days, 2));
    QVERIFY(OptionNames::cardStyle(EventCardStyleQml::Value(3)).isEmpty());
    QVERIFY(OptionNames::sortOption(EventSortOptionQml::Value(-1)).isEmpty());
}

QTEST_GUILESS_MAIN(TestEventListModel)
#include "tst_eventlistmodel.moc"
