/*
 * Tests time zone following. A Calendar built on a shared TimeZoneSource sees every change to that
 * source's zone, while a Calendar built on a named zone keeps it. SystemTimeZone sets the device's
 * source, which the default Calendar and ICU's default zone follow, unless it was given a source
 * of its own. TimeZoneSource reads the system zone from TZ or from a zone file link. watchSystem()
 * then follows replacements of that file and timedated's PropertiesChanged signals on a private
 * bus. Most checks read the hour of one fixed instant, noon UTC in summer, in the calendar's zone.
 */
#include "calendar.h"
#include "privatesessionbus.h"
#include "systemtimezone.h"
#include "testfixtures.h"
#include "timezonesource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unicode/timezone.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Sets TZ for one scope and puts back what was there.
class ScopedTz
{
public:
    explicit ScopedTz(std::optional<QByteArray> value)
        : m_previous(qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt)
    {
        set(value);
    }
    ~ScopedTz() { set(m_previous); }
    // Copying is deleted so that two destructors can never restore TZ twice.
    ScopedTz(const ScopedTz &) = delete;
    ScopedTz &operator=(const ScopedTz &) = delete;

private:
    static void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv("TZ", *value);
        else
            qunsetenv("TZ");
    }
    std::optional<QByteArray> m_previous;
};

// A zone file as the system keeps it: a link into the zoneinfo folder, replaced (not rewritten) when
// the zone changes, as timedated and tzdata's configuration do it.
class ZoneFile
{
public:
    ZoneFile() { link("Europe/Berlin"); }
    QString path() const { return m_dir.filePath(QStringLiteral("localtime")); }
    void link(const char *zoneId)
    {
        // QFile::link returns false when its target name already exists, so a stale temporary link
        // is removed first.
        const QString next = m_dir.filePath(QStringLiteral("localtime.new"));
        QFile::remove(next);
        QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(zoneId), next));
        // rename() swaps the new link over `localtime` in one step, so a watcher sees the file
        // replaced, never missing or half-written.
        QVERIFY(::rename(QFile::encodeName(next).constData(), QFile::encodeName(path()).constData()) == 0);
    }

private:
    QTemporaryDir m_dir;
};

int hourIn(const Calendar &calendar)
{
    // Noon UTC gives 14 in Berlin (UTC+2 in summer), 21 in Tokyo (UTC+9) and 8 in New York (UTC−4
    // in summer).
    return calendar.components(at("2026-06-01T12:00:00Z")).hour;
}

QByteArray icuDefaultZone()
{
    // createDefault() returns a new zone owned by the caller, so it is held in a unique_ptr.
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString id;
    zone->getID(id);
    std::string utf8;
    id.toUTF8String(utf8);
    return QByteArray::fromStdString(utf8);
}

} // namespace

// The device's zone, followed by every calendar of the device as it changes.
class TestSystemTimeZone : public QObject
{
    Q_OBJECT

private slots:
    void calendarsOfASourceFollowItAndNamedZonesStay()
    {
        const auto source = std::make_shared<TimeZoneSource>("Europe/Berlin");
        const Calendar following(source);
        const Calendar copy = following; // a copy follows the same source
        Calendar assigned("UTC");
        assigned = following;
        const Calendar named("Europe/Berlin");
        QVERIFY(following.followsZoneSource());
        QVERIFY(!named.followsZoneSource());
        // Berlin is UTC+2 in summer: noon UTC is 14:00.
        QCOMPARE(hourIn(following), 14);

        const quint64 before = source->generation();
        // The first call changes the zone and returns true. Repeating the same id returns false
        // and does not advance the generation.
        QVERIFY(source->setTimeZoneId("Asia/Tokyo"));
        QVERIFY(!source->setTimeZoneId("Asia/Tokyo"));
        QCOMPARE(source->generation(), before + 1);
        for (const Calendar *calendar :
            std::initializer_list<const Calendar *> { &following, &copy, &assigned }) {
            QCOMPARE(calendar->timeZoneId(), QByteArray("Asia/Tokyo"));
            // The copy and the assigned calendar share the source, so they move to Tokyo with it.
            QCOMPARE(hourIn(*calendar), 21);
        }
        QCOMPARE(named.timeZoneId(), QByteArray("Europe/Berlin"));
        QCOMPARE(hourIn(named), 14);

        // Every operation sees the new zone, not only the fields: the day starts at Tokyo's midnight
        // and a span across it is a day there.
        QCOMPARE(following.startOfDay(at("2026-06-01T12:00:00Z")), at("2026-06-01T00:00:00+09:00"));
        // In Tokyo, 14:30 UTC is 23:30 and 15:30 UTC is 00:30 the next day. The two are one hour
        // apart, so they differ by zero whole days, yet they fall on different days.
        QCOMPARE(
            following.difference(at("2026-06-01T14:30:00Z"), at("2026-06-01T15:30:00Z"), Calendar::Unit::day),
            0);
        QVERIFY(!following.isSameDay(at("2026-06-01T14:30:00Z"), at("2026-06-01T15:30:00Z")));
        QCOMPARE(following.instant({ 2026, 6, 1, 9, 0, 0 }), at("2026-06-01T09:00:00+09:00"));
        QCOMPARE(following.adding(at("2026-03-28T12:00:00Z"), Calendar::Unit::day, 1),
            at("2026-03-29T12:00:00Z")); // Tokyo keeps no daylight saving

        // Back in Berlin, the spring-forward night lies between the two instants. 13:00 local in
        // winter plus one day is 13:00 local in summer, which is 11:00 UTC.
        source->setTimeZoneId("Europe/Berlin");
        QCOMPARE(
            following.adding(at("2026-03-28T12:00:00Z"), Calendar::Unit::day, 1), at("2026-03-29T11:00:00Z"));
    }

    void theDeviceCalendarFollowsTheDeviceZone()
    {
        // Every test runs with TZ=UTC; the device's zone starts there.
        const Calendar device;
        QVERIFY(device.followsZoneSource());
        // Relies on the tests running with TZ=UTC, as the comment above says.
        QCOMPARE(device.timeZoneId(), QByteArray("UTC"));

        SystemTimeZone zone;
        QSignalSpy changed(&zone, &SystemTimeZone::timeZoneChanged);
        zone.setTimeZoneId("America/New_York");
        QCOMPARE(changed.size(), 1);
        // The signal carries the new zone id.
        QCOMPARE(changed.first().first().toByteArray(), QByteArray("America/New_York"));
        QCOMPARE(device.timeZoneId(), QByteArray("America/New_York"));
        QCOMPARE(hourIn(device), 8);
        QCOMPARE(hourIn(zone.calendar()), 8);
        // Formatters that take ICU's default zone see it too.
        QCOMPARE(icuDefaultZone(), QByteArray("America/New_York"));

        zone.setTimeZoneId("America/New_York");
        // Setting the current id again, or an empty id, emits nothing.
        zone.setTimeZoneId(QByteArray());
        QCOMPARE(changed.size(), 1); // no change, no news
        zone.setTimeZoneId("UTC");
        QCOMPARE(changed.size(), 2);
    }

    void aSourceOfItsOwnLeavesTheDeviceAlone()
    {
        // A SystemTimeZone given its own source changes only that source. The default Calendar and
        // ICU's default stay on UTC.
        SystemTimeZone zone(std::make_shared<TimeZoneSource>("UTC"));
        zone.setTimeZoneId("Asia/Kolkata");
        QCOMPARE(zone.timeZoneId(), QByteArray("Asia/Kolkata"));
        QCOMPARE(Calendar().timeZoneId(), QByteArray("UTC"));
        QCOMPARE(icuDefaultZone(), QByteArray("UTC"));
    }

    void zoneIdFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("zoneId");
        // The zone id is whatever follows the zoneinfo folder, including `../` links. The posix/
        // and right/ copies map to the plain id, and paths outside zoneinfo or empty give an empty
        // id.
        QTest::newRow("Debian") << "/usr/share/zoneinfo/Europe/Berlin" << QByteArray("Europe/Berlin");
        QTest::newRow("relative link") << "../usr/share/zoneinfo/Asia/Kolkata" << QByteArray("Asia/Kolkata");
        QTest::newRow("three parts") << "/usr/share/zoneinfo/America/Argentina/Salta"
                                     << QByteArray("America/Argentina/Salta");
        QTest::newRow("posix copies")
            << "/usr/share/zoneinfo/posix/Europe/Paris" << QByteArray("Europe/Paris");
        QTest::newRow("leap-second copies") << "/usr/share/zoneinfo/right/UTC" << QByteArray("UTC");
        QTest::newRow("not a zone file") << "/etc/localtime" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
    }

    void zoneIdFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, zoneId);
        QCOMPARE(TimeZoneSource::zoneIdFromPath(path), zoneId);
    }

    void theSystemSetting_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("tz");
        QTest::addColumn<QByteArray>("zoneId");
        // Unset TZ falls back to the zone file. A leading colon is dropped, a colon followed by a
        // zoneinfo path is read as a path, and an empty TZ means UTC.
        QTest::newRow("the zone file when TZ is unset")
            << std::optional<QByteArray>() << QByteArray("Europe/Berlin");
        QTest::newRow("TZ names a zone")
            << std::optional<QByteArray>("Asia/Tokyo") << QByteArray("Asia/Tokyo");
        QTest::newRow("TZ with a colon")
            << std::optional<QByteArray>(":Europe/Paris") << QByteArray("Europe/Paris");
        QTest::newRow("TZ names a zone file")
            << std::optional<QByteArray>(":/usr/share/zoneinfo/Asia/Kolkata") << QByteArray("Asia/Kolkata");
        QTest::newRow("an empty TZ is UTC") << std::optional<QByteArray>("") << QByteArray("UTC");
    }

    void theSystemSetting()
    {
        QFETCH(std::optional<QByteArray>, tz);
        QFETCH(QByteArray, zoneId);
        ZoneFile file;
        const ScopedTz scoped(tz);
        // The zone file path is passed in, so the test never depends on the machine's own zone
        // file.
        QCOMPARE(TimeZoneSource::systemZoneId(file.path()), zoneId);
    }

    void aReplacedZoneFileMovesTheZone()
    {
        // TZ is unset, so the zone file decides until TZ is pinned below.
        const ScopedTz unpinned(std::nullopt);
        ZoneFile file;
        SystemTimeZone zone(std::make_shared<TimeZoneSource>("UTC"));
        const Calendar calendar = zone.calendar();
        QSignalSpy changed(&zone, &SystemTimeZone::timeZoneChanged);
        // A connection under a name that was never opened is not connected, so only the file is
        // watched.
        zone.watchSystem(file.path(), QDBusConnection(QStringLiteral("no bus")));
        QVERIFY(zone.isWatchingFile());
        QCOMPARE(zone.timeZoneId(), QByteArray("Europe/Berlin")); // read at once
        // The immediate read moves the zone from UTC to Berlin, which is the first emission.
        QCOMPARE(changed.size(), 1);

        file.link("Asia/Tokyo");
        QTRY_COMPARE(zone.timeZoneId(), QByteArray("Asia/Tokyo"));
        // The calendar was copied before watching started and still follows the same source: Tokyo
        // gives hour 21.
        QCOMPARE(hourIn(calendar), 21);
        // The file is watched again after each replacement.
        file.link("America/New_York");
        QTRY_COMPARE(zone.timeZoneId(), QByteArray("America/New_York"));
        // Three changes: to Berlin, to Tokyo, to New York.
        QCOMPARE(changed.size(), 3);

        // A process pinned by TZ stays where TZ puts it.
        const ScopedTz pinned(QByteArray("UTC"));
        file.link("Asia/Kolkata");
        // The file change triggers a re-read, and TZ outranks the file, so the zone becomes UTC,
        // not Kolkata.
        QTRY_COMPARE(zone.timeZoneId(), QByteArray("UTC"));
    }

    void theTimeDateServiceAnnouncesAZone()
    {
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        PrivateSessionBus bus;
        const QString error = bus.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const ScopedTz unpinned(std::nullopt);
        {
            QDBusConnection service
                = QDBusConnection::connectToBus(bus.address(), QStringLiteral("timedated"));
            QDBusConnection app = QDBusConnection::connectToBus(bus.address(), QStringLiteral("app"));
            // Owning the timedate service name lets this connection's signals come from that
            // service's owner.
            QVERIFY(service.registerService(QLatin1String(SystemTimeZone::timedateService)));

            ZoneFile file;
            SystemTimeZone zone(std::make_shared<TimeZoneSource>("UTC"));
            zone.watchSystem(file.path(), app);
            QCOMPARE(zone.timeZoneId(), QByteArray("Europe/Berlin"));
            QSignalSpy changed(&zone, &SystemTimeZone::timeZoneChanged);

            const auto announce = [&](const QString &interfaceName, const QVariantMap &changedProperties,
                                      const QStringList &invalidated) {
                // Builds a PropertiesChanged signal at timedate's object path, with the interface,
                // the changed properties and the invalidated names.
                QDBusMessage message = QDBusMessage::createSignal(QLatin1String(SystemTimeZone::timedatePath),
                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
                message.setArguments({ interfaceName, changedProperties, invalidated });
                QVERIFY(service.send(message));
            };
            // Another property or another interface is not a zone change.
            announce(QLatin1String(SystemTimeZone::timedateService), { { "NTP", true } }, {});
            announce(QStringLiteral("org.example.Other"), { { "Timezone", "Asia/Tokyo" } }, {});
            announce(QLatin1String(SystemTimeZone::timedateService), { { "Timezone", "Asia/Kolkata" } }, {});
            // Signals from one sender arrive in order. So when the wait ends on the third signal
            // and the count is 1, the first two caused no change.
            QVERIFY(changed.wait(5000));
            QCOMPARE(changed.size(), 1);
            QCOMPARE(zone.timeZoneId(), QByteArray("Asia/Kolkata"));

            // A zone announced only as changed is read from the system again.
            announce(QLatin1String(SystemTimeZone::timedateService), {}, { "Timezone" });
            QVERIFY(changed.wait(5000));
            // An invalidated Timezone is re-read from the zone file, which still points to Berlin.
            QCOMPARE(zone.timeZoneId(), QByteArray("Europe/Berlin"));
        }
        // The connections are removed by name only after the block has destroyed the objects using
        // them, and the bus is stopped last.
        QDBusConnection::disconnectFromBus(QStringLiteral("timedated"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        bus.stop();
    }
};

QTEST_GUILESS_MAIN(TestSystemTimeZone)
#include "tst_systemtimezone.moc"
