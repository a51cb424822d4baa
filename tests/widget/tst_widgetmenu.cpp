/*
 * Tests a widget's context menu in real offscreen Quick windows built over a temporary event
 * store. Each test builds a Windows bundle: a DialfaceHost on a manual clock in UTC, a QML engine,
 * and the DialfaceWindows made from both. It finds the menu as a child window of the first
 * widget's window and drives it through its QML methods openAt and activate, keys or mouse clicks.
 * shownTexts walks every item in a window and reports each visible text and whether it lies wholly
 * inside the window, uncut; showsWhole and allTexts build the checks and failure messages on it.
 */
#include "applook.h"
#include "dialfacehost.h"
#include "dialfacewindows.h"
#include "manualclock.h"
#include "timezonesource.h"
#include "translations.h"
#include "widgetstorefixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

// Links in the statically built QML plugins so the engine can resolve their modules.
Q_IMPORT_QML_PLUGIN(Dayspark_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_LookPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_WidgetPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_DialfacePlugin)

namespace {
// Clock start and base for every event date, so the events lie days in the future.
const QDateTime start(QDate(2026, 3, 5), QTime(20, 0), Qt::UTC);
// A title long enough that the menu has to grow wider than the widget to show it uncut.
const QString longTitle = QStringLiteral("Arctic Monkeys at the Olympiastadion with Jonas and Mira");

// The texts a window shows, each with whether the whole of it is inside the window and uncut.
struct ShownText
{
    QString text;
    bool whole = false;
};

// Depth-first, the item before its children, hidden items included; shownTexts filters them later.
void collectItems(QQuickItem *item, QList<QQuickItem *> &items)
{
    items.append(item);
    for (QQuickItem *child : item->childItems())
        collectItems(child, items);
}

QList<ShownText> shownTexts(QQuickWindow *window)
{
    QList<ShownText> texts;
    // Scene coordinates of a window's content match window coordinates, so this is the window's
    // own area.
    const QRectF inside(QPointF(0, 0), window->size());
    QList<QQuickItem *> items;
    collectItems(window->contentItem(), items);
    for (QQuickItem *item : std::as_const(items)) {
        // Matches Text items by class name; items already detached from any window are skipped.
        if (!item->isVisible() || !item->inherits("QQuickText") || !item->window())
            continue;
        // Invisible ancestors (the rows measured for the width) hide the item.
        bool shown = true;
        // Climbs to the root and stops at the first hidden or fully transparent item.
        for (QQuickItem *up = item; up && shown; up = up->parentItem())
            shown = up->isVisible() && up->opacity() > 0;
        const QString text = item->property("text").toString();
        if (!shown || text.isEmpty())
            continue;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // All three must hold: not elided, the box inside the window, and content no wider than
        // the item beyond half a pixel of rounding; contentWidth 100.4 in a 100-wide item passes,
        // 100.6 fails.
        const bool whole = !item->property("truncated").toBool() && inside.contains(box)
            && item->property("contentWidth").toReal() <= item->width() + 0.5;
        texts.append({ text, whole });
    }
    return texts;
}

// Only an exact text match counts, and one whole copy is enough even if another copy is cut.
bool showsWhole(QQuickWindow *window, const QString &text)
{
    const QList<ShownText> texts = shownTexts(window);
    return std::any_of(
        texts.cbegin(), texts.cend(), [&](const ShownText &t) { return t.whole && t.text == text; });
}

// Only for failure messages and counts; wholeness is dropped.
QStringList allTexts(QQuickWindow *window)
{
    QStringList result;
    for (const ShownText &text : shownTexts(window))
        result.append(text.text);
    return result;
}
} // namespace

// A widget's menu and its event choice, in the real windows offscreen: their own window, not the
// widget's 170 × 170, every command and event title whole, in English and German.
class TestWidgetMenu : public QObject
{
    Q_OBJECT

    struct Windows
    {
        // clock is built from start before environment takes its address; windows is declared
        // last, so it is destroyed first, before the engine and host it was built on.
        explicit Windows(WidgetStoreFixture &store)
            : clock(start)
        {
            DialfaceEnvironment environment;
            environment.containerPath = store.folder();
            // A fresh temporary folder per bundle, so no test sees another's saved settings.
            environment.settingsPath = settings.filePath(QStringLiteral("dialface.json"));
            environment.clock = &clock;
            environment.zone = std::make_shared<TimeZoneSource>("UTC");
            host = std::make_unique<DialfaceHost>(environment);
            host->start();
            // Qt's default prefix for QML modules compiled into resources.
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
            windows = std::make_unique<DialfaceWindows>(*host, engine);
        }
        // Assumes the host has at least one widget; constFirst on an empty list is undefined.
        WidgetController *widget() const { return host->widgets().constFirst(); }
        QQuickWindow *widgetWindow() const { return windows->windowOf(widget()); }
        // The menu is a window of its own, parented to the widget's window, so the first child
        // window found is taken as it.
        QQuickWindow *menu() const { return widgetWindow()->findChild<QQuickWindow *>(); }

        QTemporaryDir settings;
        ManualClock clock;
        std::unique_ptr<DialfaceHost> host;
        QQmlEngine engine;
        std::unique_ptr<DialfaceWindows> windows;
    };

private slots:
    void initTestCase() { AppLook::apply(); }

    void commandsAndEventsAreWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("automatic");
        QTest::newRow("English") << "en" << QStringList { "Edit Widget", "Add Widget", "Remove Widget" }
                                 << "Automatic";
        QTest::newRow("German") << "de"
                                << QStringList { "Widget bearbeiten", "Widget hinzufügen",
                                       "Widget entfernen" }
                                << "Automatisch";
    }
    void commandsAndEventsAreWhole()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, commands);
        QFETCH(QString, automatic);
        // English shows the source strings, so only other languages need a translator, and the
        // next line requires that one was made.
        QTranslator *translator
            = language == QLatin1String("en") ? nullptr : installTranslations(*qApp, QLocale(language));
        QCOMPARE(translator != nullptr, language != QLatin1String("en"));
        // Gone after the row, however it ends.
        const auto removeTranslator = qScopeGuard([translator] {
            if (translator) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        });

        WidgetStoreFixture store;
        // The menu's event page then has three rows: the automatic choice, Trip and the
        // long-titled concert at index 2.
        store.add(QStringLiteral("Trip"), start.addDays(2));
        const Event concert = store.add(longTitle, start.addDays(9));
        Windows windows(store);
        QVERIFY(windows.windows->isComplete());
        QQuickWindow *menu = windows.menu();
        QVERIFY(menu);
        QVERIFY(menu != windows.widgetWindow());
        QVERIFY(!menu->isVisible());

        // invokeMethod fails if no QML method takes two var arguments, which QVERIFY reports.
        QVERIFY(QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, 40), Q_ARG(QVariant, 60)));
        // Exposure comes from the platform asynchronously, so it is polled.
        QTRY_VERIFY(menu->isExposed());
        QCOMPARE(menu->transientParent(), windows.widgetWindow());
        for (const QString &command : std::as_const(commands))
            QVERIFY2(showsWhole(menu, command), qPrintable(allTexts(menu).join(u'|')));
        QVERIFY(!allTexts(menu).contains(QStringLiteral("Show")));

        // The choice: every event with its emoji and whole title, the automatic choice checked.
        QVERIFY(QMetaObject::invokeMethod(menu, "activate", Q_ARG(QVariant, 0)));
        // The events page appears only after the next polish and render, hence the wait.
        QTRY_VERIFY(showsWhole(menu, longTitle));
        QVERIFY2(showsWhole(menu, automatic), qPrintable(allTexts(menu).join(u'|')));
        QVERIFY(showsWhole(menu, QStringLiteral("Trip")));
        // Both stored events carry the fixture's star and the automatic row has none, so exactly
        // two.
        QCOMPARE(allTexts(menu).count(QStringLiteral("⭐")), 2);
        // The widget's own window is 170 wide; the long title must push the menu past it.
        QVERIFY2(menu->width() > 170, qPrintable(QString::number(menu->width())));
        const QVariantList rows = menu->property("rows").toList();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).toMap().value(QStringLiteral("checked")).toBool(), true);

        QVERIFY(QMetaObject::invokeMethod(menu, "activate", Q_ARG(QVariant, 2)));
        // The choice is stored as soon as activate returns; only the hiding is waited for.
        QCOMPARE(windows.widget()->chosenEventId(), concert.idString());
        QTRY_VERIFY(!menu->isVisible());

        // Opened again, the chosen event carries the check.
        QVERIFY(QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, 40), Q_ARG(QVariant, 60)));
        // Index 0 on the commands page is "Edit Widget", which opens the event page again.
        QVERIFY(QMetaObject::invokeMethod(menu, "activate", Q_ARG(QVariant, 0)));
        const QVariantList again = menu->property("rows").toList();
        QCOMPARE(again.at(0).toMap().value(QStringLiteral("checked")).toBool(), false);
        QCOMPARE(again.at(2).toMap().value(QStringLiteral("checked")).toBool(), true);
        QCOMPARE(menu->property("current").toInt(), 2);
    }

    // The keyboard alone: down to a row, Enter, Escape back and out.
    void keyboardReachesEveryRow()
    {
        WidgetStoreFixture store;
        const Event trip = store.add(QStringLiteral("Trip"), start.addDays(2));
        Windows windows(store);
        QQuickWindow *menu = windows.menu();
        // Away from the pointer, which would choose the row under it.
        QVERIFY(QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, 300), Q_ARG(QVariant, 300)));
        QTRY_VERIFY(menu->isExposed());
        QTest::keyClick(menu, Qt::Key_Return); // "Edit Widget"
        // Return on the first command switches to the events page instead of closing.
        QCOMPARE(menu->property("page").toString(), QStringLiteral("events"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QCOMPARE(menu->property("page").toString(), QStringLiteral("commands"));
        // With only Trip stored the rows are Automatic and Trip, so one Down from the first row
        // reaches Trip.
        QTest::keyClick(menu, Qt::Key_Return);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(windows.widget()->chosenEventId(), trip.idString());
        QTRY_VERIFY(!menu->isVisible());

        QVERIFY(QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, 300), Q_ARG(QVariant, 300)));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return); // "Add Widget"
        QCOMPARE(windows.host->widgets().size(), 2);
        // Adding a widget hides the menu at once, without waiting.
        QVERIFY(!menu->isVisible());
    }

    // The pointer: a click on a row chooses it; a press outside the menu closes it and changes nothing.
    void pointerChoosesAndAPressElsewhereCloses()
    {
        WidgetStoreFixture store;
        store.add(QStringLiteral("Trip"), start.addDays(2));
        Windows windows(store);
        QQuickWindow *menu = windows.menu();
        QVERIFY(QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, 10), Q_ARG(QVariant, 10)));
        QTRY_VERIFY(menu->isExposed());
        // x = -20 is left of the menu, a press outside it.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, QPoint(-20, menu->height() / 2));
        QTRY_VERIFY(!menu->isVisible());
        // The outside press closes without running any command.
        QCOMPARE(windows.host->widgets().size(), 1);

        QVERIFY(QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, 10), Q_ARG(QVariant, 10)));
        QTRY_VERIFY(menu->isExposed());
        // The second of three rows of equal height, below the frame's padding: "Add Widget".
        QTest::mouseClick(
            menu, Qt::LeftButton, Qt::NoModifier, QPoint(menu->width() / 2, menu->height() / 2));
        // The new widget may arrive after the click returns, so the count is polled.
        QTRY_COMPARE(windows.host->widgets().size(), 2);
        QVERIFY(!menu->isVisible());
    }

    // The dark appearance reaches the menu's own window. DAYSPARK_RENDER_DIR=<folder> keeps its
    // pictures, light and dark, for looking at.
    void followsTheAppearance()
    {
        WidgetStoreFixture store;
        store.add(longTitle, start.addDays(2));
        store.add(QStringLiteral("Trip"), start.addDays(3));
        Windows windows(store);
        // The look's colours, as the programs switch them.
        QQmlComponent switcher(&windows.engine);
        // Writes the Look module's Colors.dark whenever the object's dark property changes, the
        // same switch the programs use.
        switcher.setData("import QtQuick\nimport Dayspark.Look\n"
                         "QtObject { property bool dark; onDarkChanged: Colors.dark = dark }",
            QUrl());
        // create returns null on a load error, and errorString then says why.
        std::unique_ptr<QObject> colors(switcher.create());
        QVERIFY2(colors, qPrintable(switcher.errorString()));
        QQuickWindow *menu = windows.menu();
        // Light first, then dark, each on a freshly opened menu.
        for (const bool dark : { false, true }) {
            colors->setProperty("dark", dark);
            QVERIFY(QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, 300), Q_ARG(QVariant, 300)));
            // Shows the events page so the long title, and so the final size, is laid out before
            // the grab.
            QVERIFY(QMetaObject::invokeMethod(menu, "activate", Q_ARG(QVariant, 0)));
            QTRY_VERIFY(showsWhole(menu, longTitle));
            const QImage image = menu->grabWindow();
            QVERIFY(!image.isNull());
            // The menu's own background, beside the rows.
            const int gray = qGray(image.pixel(image.width() - 3, image.height() - 3));
            QVERIFY2(dark ? gray < 60 : gray > 200, qPrintable(QString::number(gray)));
            // Saves the picture only when the variable names a folder.
            if (const QString keep = qEnvironmentVariable("DAYSPARK_RENDER_DIR"); !keep.isEmpty())
                image.save(QDir(keep).filePath(
                    dark ? QStringLiteral("widget-menu-dark.png") : QStringLiteral("widget-menu-light.png")));
            // Closed so the next round opens it anew.
            menu->close();
        }
    }

    // Near the screen's corner the menu opens towards the inside, whole on the screen.
    void staysOnTheScreen()
    {
        WidgetStoreFixture store;
        store.add(longTitle, start.addDays(2));
        Windows windows(store);
        QQuickWindow *menu = windows.menu();
        // All screens together, without reserved areas such as panels.
        const QRect screen = menu->screen()->availableVirtualGeometry();
        QVERIFY(QMetaObject::invokeMethod(
            menu, "openAt", Q_ARG(QVariant, screen.right() - 2), Q_ARG(QVariant, screen.bottom() - 2)));
        QTRY_VERIFY(menu->isVisible());
        // The events page widens the menu with the long title, so placement is checked at its
        // larger size.
        QVERIFY(QMetaObject::invokeMethod(menu, "activate", Q_ARG(QVariant, 0)));
        QTRY_VERIFY(screen.contains(menu->geometry()));
    }
};

QTEST_MAIN(TestWidgetMenu)
#include "tst_widgetmenu.moc"
