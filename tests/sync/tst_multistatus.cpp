#include "davanswers.h"
#include "davurl.h"
#include "multistatus.h"

#include <QTest>

// What servers really send, and what a broken or hostile one might: the reader must find the same
// properties whatever the prefixes, and stop at its bounds with an error rather than a cost.
class TestMultiStatus : public QObject
{
    Q_OBJECT

    const QUrl calendar { QStringLiteral("https://dav.example.org/cal/alice/countdowns/") };

private slots:
    void prefixesDoNotMatter_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // Radicale: DAV: as the default namespace.
        QTest::newRow("default namespace") << DavAnswers::radicaleCalendar;
        // Xandikos: generated prefixes, status before prop.
        QTest::newRow("generated prefixes") << DavAnswers::xandikosCalendar;
        // A prefix that looks like another namespace's: only the URI counts.
        QTest::newRow("misleading prefixes") << DavAnswers::misleadingCalendar;
    }
    void prefixesDoNotMatter()
    {
        QFETCH(QByteArray, xml);
        const QUrl home(QStringLiteral("https://dav.example.org/cal/alice/"));
        const auto answer = parseMultiStatus(xml, home, home);
        QVERIFY2(answer.ok(), qPrintable(answer.ok() ? QString() : answer.error().userText()));
        QCOMPARE(answer.value().responses.size(), 1);
        const DavResponse &response = answer.value().responses.constFirst();
        QCOMPARE(hrefKey(response.href), QStringLiteral("/cal/alice/countdowns"));
        QCOMPARE(
            response.text(DavNamespace::dav, QStringLiteral("displayname")), QStringLiteral("Countdowns"));
        QCOMPARE(
            response.text(DavNamespace::calendarServer, QStringLiteral("getctag")), QStringLiteral("\"c1\""));
        const DavProperty *type = response.property(DavNamespace::dav, QStringLiteral("resourcetype"));
        QVERIFY(type);
        QVERIFY(type->contains(DavNamespace::caldav, QStringLiteral("calendar")));
        QVERIFY(!type->contains(DavNamespace::dav, QStringLiteral("calendar")));
        const DavProperty *components
            = response.property(DavNamespace::caldav, QStringLiteral("supported-calendar-component-set"));
        QVERIFY(components);
        QCOMPARE(components->names, QStringList { QStringLiteral("VEVENT") });
        // Reported missing is not found.
        QVERIFY(!response.property(DavNamespace::dav, QStringLiteral("sync-token")));
    }

    // Hrefs are the server's word for where to read and write: one outside the calendar must never
    // become a resource of ours.
    void hrefsOutsideTheCollectionAreDropped()
    {
        const QByteArray xml = DavAnswers::outsideHrefs;
        const auto answer = parseMultiStatus(xml, calendar, calendar);
        QVERIFY(answer.ok());
        QStringList kept;
        for (const DavResponse &response : answer.value().responses)
            kept << hrefKey(response.href);
        QCOMPARE(kept,
            QStringList({ QStringLiteral("/cal/alice/countdowns/a.ics"),
                QStringLiteral("/cal/alice/countdowns/b.ics"),
                QStringLiteral("/cal/alice/countdowns/h i.ics") }));
        QCOMPARE(answer.value().responses.last().status, 404);
        // Other path, dot segments out, other host, plain http, a sibling sharing the prefix.
        QCOMPARE(answer.value().ignoredHrefs, 5);
    }

    void hostileOrBrokenAnswersFail_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<SyncError::Kind>("kind");
        const QByteArray open = DavAnswers::openMultistatus;
        QTest::newRow("empty") << QByteArray() << SyncError::Kind::malformedAnswer;
        QTest::newRow("a web page") << QByteArray("<html><body>Log in</body></html>")
                                    << SyncError::Kind::malformedAnswer;
        QTest::newRow("cut off") << open + "<d:response><d:href>/x</d:href><d:propstat>"
                                 << SyncError::Kind::malformedAnswer;
        QTest::newRow("mismatched tags") << open + "<d:response><d:href>/x</d:propstat></d:multistatus>"
                                         << SyncError::Kind::malformedAnswer;
        QTest::newRow("response without href")
            << open + "<d:response><d:status>HTTP/1.1 200 OK</d:status></d:response></d:multistatus>"
            << SyncError::Kind::malformedAnswer;
        QTest::newRow("undeclared prefix")
            << QByteArray("<x:multistatus><x:response/></x:multistatus>") << SyncError::Kind::malformedAnswer;
        QTest::newRow("nested too deeply")
            << open + "<d:response><d:href>/x</d:href><d:propstat><d:prop><d:displayname>"
                + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)
                + "</d:displayname></d:prop></d:propstat></d:response></d:multistatus>"
            << SyncError::Kind::malformedAnswer;
        QTest::newRow("a value too long")
            << open + "<d:response><d:href>/x</d:href><d:propstat><d:prop><d:displayname>"
                + QByteArray(5 * 1024 * 1024, 'a')
                + "</d:displayname></d:prop></d:propstat></d:response></d:multistatus>"
            << SyncError::Kind::tooLarge;
        QTest::newRow("too many responses") << open
                + QByteArray(
                    "<d:response><d:href>/x</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>")
                      .repeated(100001)
                + "</d:multistatus>" << SyncError::Kind::tooLarge;
        // An entity expanding to gigabytes is the classic attack on XML readers.
        QTest::newRow("entity expansion") << DavAnswers::entityExpansion << SyncError::Kind::malformedAnswer;
    }
    void hostileOrBrokenAnswersFail()
    {
        QFETCH(QByteArray, xml);
        QFETCH(SyncError::Kind, kind);
        const auto answer = parseMultiStatus(xml, calendar, calendar);
        QVERIFY(!answer.ok());
        QCOMPARE(answer.error().kind(), kind);
        QVERIFY(!answer.error().userText().isEmpty());
    }

    // A principal and a home set are hrefs inside a property, after which the propstat's status still
    // has to be read; one on another origin is not followed.
    void hrefsInProperties()
    {
        const QUrl root(QStringLiteral("https://dav.example.org/"));
        const auto answer = parseMultiStatus(DavAnswers::principal, root);
        QVERIFY(answer.ok());
        QCOMPARE(answer.value().responses.size(), 1);
        const DavResponse &response = answer.value().responses.constFirst();
        const DavProperty *principal
            = response.property(DavNamespace::dav, QStringLiteral("current-user-principal"));
        QVERIFY(principal);
        QCOMPARE(principal->hrefs, QList<QUrl> { QUrl(QStringLiteral("https://dav.example.org/alice/")) });
        const DavProperty *home
            = response.property(DavNamespace::caldav, QStringLiteral("calendar-home-set"));
        QVERIFY(home);
        QVERIFY(home->hrefs.isEmpty());
        QCOMPARE(answer.value().ignoredHrefs, 1);
        QVERIFY(response.property(DavNamespace::dav, QStringLiteral("resourcetype")));
        QVERIFY(!response.property(DavNamespace::dav, QStringLiteral("displayname")));
    }

    void syncTokenAndRemovals()
    {
        const QByteArray xml = DavAnswers::syncAnswer;
        const auto answer = parseMultiStatus(xml, calendar, calendar);
        QVERIFY(answer.ok());
        QCOMPARE(answer.value().syncToken, QStringLiteral("http://radicale.org/ns/sync/abc"));
        QCOMPARE(answer.value().responses.size(), 2);
        QCOMPARE(answer.value().responses.at(0).status, 404);
        QCOMPARE(answer.value().responses.at(1).text(DavNamespace::dav, QStringLiteral("getetag")),
            QStringLiteral("\"e1\""));
    }
};

QTEST_GUILESS_MAIN(TestMultiStatus)
#include "tst_multistatus.moc"
