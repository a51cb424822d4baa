#include "applook.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventfixtures.h"
#include "eventrepositoryprotocol.h"
#include "screentestapp.h"
#include "translations.h"
#include "userpreferences.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

// Every screen at the smallest size the window can take (360 × 560), in English and in German, the
// longest of the languages we ship: no control sticks out at the sides and none lies over another.
// The screens are met as a screen reader meets them, through the accessibility tree, which knows each
// control's place on the screen.
namespace {
using Role = QAccessible::Role;

constexpr QSize smallest { 360, 560 };

// The app's window at its smallest over an app of its own, with a few events in the list.
struct Scene
{
    explicit Scene(bool onboarded)
    {
        run.app.services.countdownApp().userPreferences()->setHasCompletedOnboarding(onboarded);
        run.app.services.countdownApp().runStartupTask();
        TestApp &app = run.app;
        for (const auto &[title, days] :
            { std::pair { "Grandmother's ninetieth birthday party in Lisbon", 40 },
                std::pair { "Dentist", 2 } })
            app.services.dependencyContainer().eventRepository().createEvent(sampleEvent(app.clock.now(),
                QString::fromUtf8(title), QStringLiteral("🎉"), app.clock.now().addDays(days)));
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.load(QUrl::fromLocalFile(QStringLiteral(SCENE_DIR "/AccessScene.qml")));
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (window)
            window->resize(smallest);
    }

    QQuickItem *item(const char *objectName) const
    {
        return window ? window->findChild<QQuickItem *>(QString::fromLatin1(objectName)) : nullptr;
    }

    ScreenTestApp run;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

void press(QQuickItem *item)
{
    QVERIFY(item);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    QVERIFY(node && node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

bool isControl(Role role)
{
    switch (role) {
    case Role::Button:
    case Role::CheckBox:
    case Role::RadioButton:
    case Role::EditableText:
    case Role::Heading:
    case Role::ComboBox:
    case Role::Slider:
    case Role::SpinBox:
        return true;
    default:
        return false;
    }
}

struct Placed
{
    QAccessibleInterface *node;
    QRect rect;
    QList<QAccessibleInterface *> ancestors;
    // In a view that scrolls: it may lie past the top or bottom, to be scrolled to.
    bool scrolls;
    // In a strip that scrolls sideways (the colour swatches): it may lie past a side.
    bool scrollsSideways;
};

QQuickItem *scrollingViewOf(QQuickItem *item, bool sideways)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable")
            && (!sideways || item->property("contentWidth").toReal() > item->width() + 1))
            return item;
    }
    return nullptr;
}

// The controls of the screen under `root` that show, with where they are. Only the window has an
// accessible node for sure (a plain item has none), so the walk starts there.
QList<Placed> controlsUnder(QQuickItem *root)
{
    QList<Placed> found;
    std::function<void(QAccessibleInterface *, QList<QAccessibleInterface *>)> walk
        = [&](QAccessibleInterface *node, QList<QAccessibleInterface *> ancestors) {
              if (!node || node->state().invisible)
                  return;
              const QRect rect = node->rect();
              auto *item = qobject_cast<QQuickItem *>(node->object());
              const bool onScreen = item && (item == root || root->isAncestorOf(item));
              const bool scrolls = scrollingViewOf(item, false);
              const bool scrollsSideways = scrollingViewOf(item, true);
              // What a view scrolled away is not on the screen to be judged.
              if (onScreen && isControl(node->role()) && !(scrolls && node->state().offscreen)
                  && rect.width() > 0 && rect.height() > 0)
                  found.append({ node, rect, ancestors, scrolls, scrollsSideways });
              ancestors.append(node);
              for (int i = 0; i < node->childCount(); ++i)
                  walk(node->child(i), ancestors);
          };
    walk(QAccessible::queryAccessibleInterface(root->window()), {});
    return found;
}

QString describe(const Placed &placed)
{
    const QRect r = placed.rect;
    return QStringLiteral("%1 '%2' at %3,%4 %5×%6")
        .arg(int(placed.node->role()))
        .arg(placed.node->text(QAccessible::Name))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// What is wrong with the screen under `root`: controls cut at the window's sides, controls over others.
QStringList faultsOf(QQuickWindow *window, QQuickItem *root)
{
    const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QList<Placed> controls = controlsUnder(root);
    QStringList faults;
    for (const Placed &control : controls) {
        if (!control.scrollsSideways
            && (control.rect.left() < frame.left() - 1 || control.rect.right() > frame.right() + 1))
            faults << QStringLiteral("cut at the side: ") + describe(control);
        else if (!control.scrolls
            && (control.rect.top() < frame.top() - 1 || control.rect.bottom() > frame.bottom() + 1))
            faults << QStringLiteral("cut at the top or bottom, with no scrolling to reach it: ")
                    + describe(control);
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const Placed &a = controls.at(i);
            const Placed &b = controls.at(j);
            if (a.ancestors.contains(b.node) || b.ancestors.contains(a.node))
                continue;
            // Content scrolls under what stays in place (a bar, the floating add button): that is how
            // such a view looks while it scrolls, and the view keeps room to scroll the last of it clear.
            if (a.scrolls != b.scrolls)
                continue;
            const QRect overlap = a.rect.intersected(b.rect);
            // A pixel of rounding is no overlap.
            if (overlap.width() > 1 && overlap.height() > 1)
                faults << QStringLiteral("overlap: ") + describe(a) + QStringLiteral(" / ") + describe(b);
        }
    }
    return faults;
}

struct Open
{
    std::function<void(Scene &)> go;
    std::function<QQuickItem *(Scene &)> screen;
};
} // namespace

Q_DECLARE_METATYPE(Open)

class TestMinimumSize : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTranslator> m_translator;

private slots:
    void initTestCase()
    {
        AppLook::apply();
        QAccessible::setActive(true);
    }

    void cleanup()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }

    void everyScreenFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<Open>("open");

        // Each opens its screen and says where it is, once it is there.
        const Open list = { [](Scene &) {}, [](Scene &scene) { return scene.item("eventListView"); } };
        const Open search = { [](Scene &scene) { press(scene.item("searchButton")); },
            [](Scene &scene) { return scene.item("eventListView"); } };
        const Open add = { [](Scene &scene) { press(scene.item("addButton")); },
            [](Scene &scene) -> QQuickItem * {
                QObject *loader = scene.window->findChild<QObject *>(QStringLiteral("addEventLoader"));
                return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
            } };
        const Open detail = { [](Scene &scene) {
                                 QMetaObject::invokeMethod(
                                     scene.item("eventListView")->property("viewModel").value<QObject *>(),
                                     "selectEvent", Q_ARG(int, 0));
                             },
            [](Scene &scene) { return scene.item("eventDetailView"); } };
        const Open settings = { [](Scene &scene) { press(scene.item("settingsButton")); },
            [](Scene &scene) -> QQuickItem * {
                QObject *sheet = scene.window->findChild<QObject *>(QStringLiteral("settingsSheet"));
                return sheet && sheet->property("opened").toBool()
                    ? sheet->property("contentItem").value<QQuickItem *>()
                    : nullptr;
            } };
        const Open onboarding = { [](Scene &) {}, [](Scene &scene) { return scene.item("onboardingView"); } };

        for (const QString &language : { QStringLiteral("en"), QStringLiteral("de") }) {
            const auto row = [&](const char *screen, bool onboarded, const Open &open) {
                QTest::addRow("%s %s", screen, qPrintable(language)) << language << onboarded << open;
            };
            row("list", true, list);
            row("search", true, search);
            row("add", true, add);
            row("detail", true, detail);
            row("settings", true, settings);
            row("onboarding", false, onboarding);
        }
    }

    void everyScreenFits()
    {
        QFETCH(QString, language);
        QFETCH(bool, onboarded);
        QFETCH(Open, open);
        if (language != QLatin1String("en")) {
            m_translator = std::make_unique<QTranslator>();
            QVERIFY(m_translator->load(QLocale(language), QStringLiteral("dayspark"), QStringLiteral("_"),
                QStringLiteral(":/i18n")));
            QCoreApplication::installTranslator(m_translator.get());
        }
        Scene scene(onboarded);
        QVERIFY(scene.window);
        QTRY_COMPARE(scene.window->size(), smallest);
        // The list is built hidden while the splash shows: act once it is on screen.
        QTRY_VERIFY_WITH_TIMEOUT(scene.item(onboarded ? "eventListView" : "onboardingView")
                && scene.item(onboarded ? "eventListView" : "onboardingView")->isVisible(),
            5000);
        open.go(scene);
        QQuickItem *root = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((root = open.screen(scene)) != nullptr, 5000);
        // Sheets slide in and cards rise: the screen is judged once it stands still.
        // Two looks a moment apart can fall between two frames while the first frames are slow (the
        // shadows are drawn once, on first use): the places must hold for a good half second.
        QStringList places;
        QElapsedTimer unchanged;
        const auto standsStill = [&] {
            QStringList now;
            for (const Placed &control : controlsUnder(root))
                now << describe(control);
            if (now.isEmpty() || now != places) {
                places = now;
                unchanged.start();
                return false;
            }
            return unchanged.elapsed() >= 600;
        };
        QTRY_VERIFY_WITH_TIMEOUT(standsStill(), 10000);
        const QStringList faults = faultsOf(scene.window, root);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestMinimumSize)
#include "tst_minimumsize.moc"
