// Writes PNGs of the event list in each card style, light and dark, at phone and desktop widths, and
// of the screens and pickers that open over it, over a temporary store filled with sample events, for
// looking at. Not a test: nothing is compared.
#include "applook.h"
#include "appservices.h"
#include "appthemesettings.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventrepositoryprotocol.h"
#include "manualclock.h"
#include "screenqmlmodules.h"
#include "screenservices.h"
#include "tagrepositoryprotocol.h"
#include "userpreferences.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// A fixed instant handed to each ManualClock, so the countdowns read the same on every run.
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// One sample event: its offset from now in seconds, negative for the past, and an optional tag
// name, or null for none.
struct Sample
{
    const char *title;
    const char *emoji;
    qint64 secondsFromNow;
    EventColor color;
    CountMode mode;
    const char *tag;
};

void fill(DependencyContainer &container)
{
    // Returns the tag the repository gives back, which is the one attached to events below.
    auto makeTag = [&](const QString &name) {
        Tag tag;
        tag.id = QUuid::createUuid();
        tag.name = name;
        tag.createdDate = now;
        tag.lastModified = now;
        return container.tagRepository().createTag(tag);
    };
    const Tag work = makeTag(QStringLiteral("work"));
    const Tag travel = makeTag(QStringLiteral("travel"));
    const Tag family = makeTag(QStringLiteral("family"));
    // Offsets are in seconds, for example 2 * 86400 + 5 * 3600 = 190800, which puts the quarterly
    // review at 7 March 15:00 UTC. The count-up event lies 200 days in the past.
    const Sample samples[] = {
        { "Summer in Lisbon", "🏖️", 112 * 86400, EventColor::orange, CountMode::countdown, "travel" },
        { "Mia's birthday", "🎂", 9 * 86400, EventColor::purple, CountMode::countdown, "family" },
        { "Quarterly review", "📊", 2 * 86400 + 5 * 3600, EventColor::indigo, CountMode::countdown, "work" },
        { "Half marathon", "🏃", 40 * 86400, EventColor::green, CountMode::countdown, nullptr },
        { "Smoke-free", "🚭", -200 * 86400, EventColor::red, CountMode::countup, nullptr },
        { "Team offsite", "🏔️", 25 * 86400, EventColor::indigo, CountMode::countdown, "work" },
    };
    for (const Sample &sample : samples) {
        Event event = Event::newEvent(now);
        event.title = QString::fromUtf8(sample.title);
        event.emoji = QString::fromUtf8(sample.emoji);
        event.date = now.addSecs(sample.secondsFromNow);
        event.color = sample.color;
        event.countMode = sample.mode;
        QList<Tag> tags;
        // A null tag becomes an empty string, which matches no name and leaves the list of tags
        // empty.
        const QString tag = sample.tag ? QString::fromLatin1(sample.tag) : QString();
        if (tag == QLatin1String("work"))
            tags = { work };
        else if (tag == QLatin1String("travel"))
            tags = { travel };
        else if (tag == QLatin1String("family"))
            tags = { family };
        // Each event is stored together with the tags it was given.
        container.eventRepository().createEventWithTags(event, tags);
    }
}

// What lies over the list in a picture: nothing, or a screen, and maybe a picker over that.
enum class Over { nothing, search, add, emoji, date, detail, settings, theme };

// Opens what `over` names the way a user would: the picker from the control it belongs to, which has
// the keyboard, so that the picture shows where the picker stands beside it.
void open(QQuickItem *root, Over over)
{
    // The list is found by the objectName that render's QML gives it.
    auto *list = root->findChild<QObject *>(QStringLiteral("list"));
    auto *viewModel = list->property("viewModel").value<QObject *>();
    auto child = [&](const char *name) { return root->findChild<QQuickItem *>(QLatin1String(name)); };
    switch (over) {
    case Over::nothing:
        return;
    case Over::search:
        // Search opens in place and returns at once. render's own wait afterwards covers its
        // animation.
        QMetaObject::invokeMethod(list, "toggleSearch");
        return;
    case Over::add:
    case Over::emoji:
    case Over::date:
        // Both pickers sit on the add screen, so it is opened first and the picker is opened after
        // the wait below.
        viewModel->setProperty("openAddEventView", true);
        break;
    case Over::detail:
        // Opens the first row's event.
        QMetaObject::invokeMethod(viewModel, "selectEvent", Q_ARG(int, 0));
        break;
    case Over::settings:
    case Over::theme:
        viewModel->setProperty("openSettings", true);
        break;
    }
    // Lets the screen open and its loader create its content before the controls are looked up.
    QTest::qWait(700);
    if (over == Over::emoji || over == Over::date) {
        QQuickItem *control = child(over == Over::emoji ? "emojiButton" : "dateControl");
        auto *loader = root->findChild<QObject *>(QStringLiteral("addEventLoader"));
        // form stays null until the loader has created its item.
        auto *form = loader ? loader->property("item").value<QObject *>() : nullptr;
        if (!control || !form) {
            std::fprintf(stderr, "no add screen to open a picker on\n");
            return;
        }
        // The control takes focus before the picker opens.
        control->forceActiveFocus();
        QMetaObject::invokeMethod(form, over == Over::emoji ? "openEmojiPicker" : "openDatePicker");
    } else if (over == Over::theme) {
        QQuickItem *pill = child("themePill");
        auto *sheet = root->findChild<QObject *>(QStringLiteral("settingsSheet"));
        // The settings view model is reached through the sheet's view. Any missing link leaves
        // settings open without the picker.
        auto *view = sheet ? sheet->property("view").value<QObject *>() : nullptr;
        auto *settings = view ? view->property("viewModel").value<QObject *>() : nullptr;
        if (!pill || !settings) {
            std::fprintf(stderr, "no settings to open the theme picker on\n");
            return;
        }
        pill->forceActiveFocus();
        QMetaObject::invokeMethod(settings, "openThemePicker");
    }
}

// One screen in one look, written to `path`.
bool render(QQmlEngine &engine, const QSize &size, const QString &path, Over over)
{
    QQmlComponent component(&engine);
    // A fresh component and window for each picture, so nothing from an earlier picture stays on
    // screen.
    component.setData(
        QByteArrayLiteral("import QtQuick\n"
                          "import Dayspark.Screens\n"
                          "ThemeSwitcher { EventListView { objectName: \"list\"; anchors.fill: parent } }\n"),
        QUrl(QStringLiteral("qrc:/render/List.qml")));
    QQuickWindow window;
    window.resize(size);
    // White shows wherever the item leaves the window uncovered.
    window.setColor(Qt::white);
    // Declared after the window, so the item is destroyed before it.
    QScopedPointer<QObject> object(component.create());
    auto *item = qobject_cast<QQuickItem *>(object.data());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    item->setParentItem(window.contentItem());
    item->setSize(size);
    window.show();
    open(item, over);
    // Long enough for the loading fade and the header's animations to settle.
    QTest::qWait(900);
    const QImage image = window.grabWindow();
    // Returns false only if the grabbed image cannot be saved.
    return image.save(path);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("renders");
    // Only the scenes named after the folder, if any are.
    QStringList only;
    // Arguments after the output folder are scene names, and with none every scene is rendered.
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(outDir);

    AppLook::apply();

    struct Scene
    {
        const char *name;
        // False gives the empty list: the store is loaded but not filled.
        bool withEvents;
        Over over;
        // Shown in one style only: the screen over the list looks alike in every style.
        bool oneStyle;
    };
    // Four scenes show in all three styles and five in gradient only. That makes 17 style-scene
    // pairs, times 2 themes and 4 sizes: 136 pictures when no scene is named.
    const Scene scenes[] = { { "events", true, Over::nothing, false },
        { "empty", false, Over::nothing, true }, { "search", true, Over::search, false },
        { "add", true, Over::add, false }, { "emoji", true, Over::emoji, true },
        { "date", true, Over::date, true }, { "detail", true, Over::detail, false },
        { "settings", true, Over::settings, true }, { "theme", true, Over::theme, true } };
    const std::pair<const char *, EventCardStyle> styles[] = { { "simple", EventCardStyle::simple },
        { "gradient", EventCardStyle::gradient }, { "modern", EventCardStyle::modern } };
    // The smallest phone, a common phone, the smallest wide window and a desktop's.
    const std::pair<const char *, QSize> sizes[] = { { "360", QSize(360, 740) }, { "390", QSize(390, 844) },
        { "900", QSize(900, 800) }, { "1440", QSize(1440, 900) } };

    int written = 0;
    for (const Scene &scene : scenes) {
        // A scene is skipped when names were given and its name is not among them.
        if (!only.isEmpty() && !only.contains(QLatin1String(scene.name)))
            continue;
        for (const auto &[styleName, style] : styles) {
            // One-style scenes are rendered in the gradient style only.
            if (scene.oneStyle && style != EventCardStyle::gradient)
                continue;
            for (const bool dark : { false, true }) {
                for (const auto &[sizeName, size] : sizes) {
                    // A fresh app for each picture: its own folder, store and preferences.
                    QTemporaryDir dir;
                    ManualClock clock(now);
                    AppServices services(AppEnvironment::inFolder(dir.path(), &clock));
                    services.countdownApp().loadStore();
                    // Samples are added only after the store is loaded.
                    if (scene.withEvents)
                        fill(services.dependencyContainer());
                    services.countdownApp().userPreferences()->setSelectedCardStyle(style);
                    services.countdownApp().appThemeSettings()->setTheme(dark ? Theme::dark : Theme::light);
                    services.exposeToQml();
                    ScreenServices screens(services);
                    screens.exposeToQml();
                    QQmlEngine engine;
                    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
                    // For example "renders/list-events-simple-dark-390.png".
                    const QString path
                        = QStringLiteral("%1/list-%2-%3-%4-%5.png")
                              .arg(outDir, QLatin1String(scene.name), QLatin1String(styleName),
                                  QLatin1String(dark ? "dark" : "light"), QLatin1String(sizeName));
                    // The first picture that fails stops the run with status 1, keeping the files
                    // already written.
                    if (!render(engine, size, path, scene.over))
                        return 1;
                    std::printf("%s\n", qPrintable(path));
                    ++written;
                }
            }
        }
    }
    // Exits with 1 when a name filter matched no scene and nothing was written.
    return written > 0 ? 0 : 1;
}
