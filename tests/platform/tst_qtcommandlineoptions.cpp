#include "qtcommandlineoptions.h"

#include <QTest>

// What a program reads once Qt's own options are out of the way, as QGuiApplication (offscreen and X11)
// takes them out of argv.
class TestQtCommandLineOptions : public QObject
{
    Q_OBJECT

private slots:
    void withoutQtOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("none") << QStringList { "app", "--new-event" } << QStringList { "app", "--new-event" };
        QTest::newRow("platform and its value") << QStringList { "app", "-platform", "offscreen",
            "--self-test" } << QStringList { "app", "--self-test" };
        QTest::newRow("two dashes") << QStringList { "app", "--platform", "wayland", "--reverse" }
                                    << QStringList { "app" };
        QTest::newRow("window options") << QStringList { "app", "--qwindowgeometry", "390x844",
            "-qwindowtitle", "T", "-qwindowicon", "i.png", "-x" }
                                        << QStringList { "app", "-x" };
        QTest::newRow("session restore") << QStringList { "app", "-session", "10d2c3_1", "--new-event" }
                                         << QStringList { "app", "--new-event" };
        QTest::newRow("style either way") << QStringList { "app", "-style", "Basic", "-style=Fusion", "--x" }
                                          << QStringList { "app", "--x" };
        QTest::newRow("plugins and themes") << QStringList { "app", "-plugin", "evdevtouch", "-platformtheme",
            "gtk3", "-platformpluginpath", "/opt/p", "-qmljsdebugger=port:3768", "-testability" }
                                            << QStringList { "app" };
        QTest::newRow("X11's own") << QStringList { "app", "-display", ":1", "-name", "n", "-geometry", "1x1",
            "-nograb", "-f" } << QStringList { "app", "-f" };
        // As Qt does: the value is taken whatever it looks like, and a last option without one goes alone.
        QTest::newRow("value that looks like an option")
            << QStringList { "app", "-platform", "--self-test" } << QStringList { "app" };
        QTest::newRow("last without value")
            << QStringList { "app", "--timeline", "-platform" } << QStringList { "app", "--timeline" };
        // Qt takes only the spaced form of the window options; the joined one is left for the program to
        // refuse, as Qt would leave it.
        QTest::newRow("joined window geometry")
            << QStringList { "app", "-qwindowgeometry=1x1" } << QStringList { "app", "-qwindowgeometry=1x1" };
        QTest::newRow("near misses") << QStringList { "app", "-platfrom", "x", "-reversed", "platform" }
                                     << QStringList { "app", "-platfrom", "x", "-reversed", "platform" };
        QTest::newRow("values of ours") << QStringList { "app", "--backup", "reverse.json",
            "--export-ics=-x" } << QStringList { "app", "--backup", "reverse.json", "--export-ics=-x" };
        QTest::newRow("program named like an option")
            << QStringList { "-reverse", "--help" } << QStringList { "-reverse", "--help" };
    }
    void withoutQtOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, kept);
        QCOMPARE(QtCommandLineOptions::withoutQtOptions(arguments), kept);
    }
};

QTEST_GUILESS_MAIN(TestQtCommandLineOptions)
#include "tst_qtcommandlineoptions.moc"
