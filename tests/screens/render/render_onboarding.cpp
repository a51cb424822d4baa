// Writes PNGs of the settings and onboarding screens (light and dark, at phone and desktop widths) for
// looking at, and the frames of the six onboarding clips, which scripts/make-onboarding-clips encodes. Each
// picture comes from the real screens over a temporary store filled with sample events, on a clock
// set here. Not a test: nothing is compared.
//
//   render_onboarding screens OUTDIR
//   render_onboarding clips OUTDIR [LANGUAGE] [dark]     (OUTDIR/<clip>/frame-NNN.png)
//
// The clips speak LANGUAGE ("en" when none is given): the app's own translations and date formats,
// and sample events named as a user of that language would name them.
#include "applook.h"
#include "appservices.h"
#include "appthemesettings.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "eventvalue.h"
#include "livecountdown.h"
#include "manualclock.h"
#include "screenqmlmodules.h"
#include "screenservices.h"
#include "translations.h"
#include "userpreferences.h"
#include "widgetdatelabel.h"
#include "widgettimedisplayservice.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
// Each Run's ManualClock starts here, and sample dates and the clips' countdowns are measured from
// it. Being UTC, it does not shift with the machine's time zone, although panelClock shows it in
// local time.
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// The language the clips are rendered in; the sample events' titles follow it.
bool german = false;

// Reads the global german flag at call time, so titles follow the language main sets before
// rendering starts. Any language other than German gets the English text.
QString localTitle(const char *english, const char *inGerman)
{
    return QString::fromUtf8(german ? inGerman : english);
}

// One row of the sample table: both titles, the emoji, how far past start the event falls, and its
// colour.
struct Sample
{
    const char *title;
    const char *germanTitle;
    const char *emoji;
    // Counted from start, not from the clock's current time, so advancing the clock never moves a
    // sample's date.
    qint64 secondsFromNow;
    EventColor color;
};

// Four rows, and sample() picks one by index modulo 4, so index 4 wraps back to the first row.
// 86400 is the number of seconds in a day, so the second row falls nine days and three hours after
// start.
const Sample sampleTable[] = {
    { "Summer in Lisbon", "Sommer in Lissabon", "🏖️", 112 * 86400, EventColor::orange },
    { "Mia's birthday", "Mias Geburtstag", "🎂", 9 * 86400 + 3 * 3600, EventColor::purple },
    { "Half marathon", "Stadtlauf", "🏃", 40 * 86400, EventColor::green },
    { "Quarterly review", "Quartalsgespräch", "📊", 2 * 86400 + 5 * 3600, EventColor::indigo },
};

// The same event (one id) every time it is asked for, so that a stored sample and the one a scene
// draws stay one event.
Event sample(int index)
{
    // Filled on the first call and kept for the whole program: four events stamped with start,
    // whose ids every later call reuses.
    static QList<Event> made;
    const Sample &row = sampleTable[index % 4];
    // All four slots are filled at once, so any index works on the very first call.
    while (made.size() < 4)
        made.append(Event::newEvent(start));
    // A copy of the kept event. The fields set below never change the kept list; only the identity
    // made by newEvent is shared.
    Event event = made[index % 4];
    // Title, emoji, date and colour are set afresh on each call, so a later change to german
    // changes only the title.
    event.title = localTitle(row.title, row.germanTitle);
    event.emoji = QString::fromUtf8(row.emoji);
    event.date = start.addSecs(row.secondsFromNow);
    event.color = row.color;
    return event;
}

// One app over a throwaway folder, its services handed to QML, with an engine of its own.
struct Run
{
    // Fresh state for every picture: a new temporary folder, a clock at start, and storedEvents
    // samples (indices 0 up to storedEvents − 1) written to the repository.
    explicit Run(bool dark, int storedEvents)
        : clock(start)
        , services(AppEnvironment::inFolder(dir.path(), &clock))
    {
        services.countdownApp().loadStore();
        // The system tags every new event is filed under.
        services.countdownApp().runStartupTask();
        // Written straight to the repository rather than through the event service that
        // ClipDirector::createEvent uses, so these events already exist when the scene first
        // loads.
        for (int i = 0; i < storedEvents; ++i)
            services.dependencyContainer().eventRepository().createEvent(sample(i));
        // Theme and the onboarding flag are set before any component is created, so the scene
        // reads them from its first binding.
        services.countdownApp().appThemeSettings()->setTheme(dark ? Theme::dark : Theme::light);
        services.countdownApp().userPreferences()->setHasCompletedOnboarding(true);
        // The app's services are exposed first, then ScreenServices, which is constructed over
        // them.
        services.exposeToQml();
        screens = std::make_unique<ScreenServices>(services);
        screens->exposeToQml();
        // Where this engine looks for the app's QML modules, so the imports string resolves.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    // Members are built in declaration order, so dir and clock already exist when services is
    // initialised from them. They are destroyed in reverse: the engine first, the folder last.
    QTemporaryDir dir;
    ManualClock clock;
    AppServices services;
    std::unique_ptr<ScreenServices> screens;
    // A new engine per Run, destroyed with it, so nothing loaded for one picture stays in the
    // next.
    QQmlEngine engine;
};

// What a clip's script asks of the app behind it.
class ClipDirector : public QObject
{
    Q_OBJECT
public:
    // Points at the Run of the picture being rendered. renderScreens and renderClips set it before
    // each load, and it is only valid while that Run lives.
    Run *run = nullptr;
    // The single countdown that liveCountdown hands out. renderClips resets it before and after
    // each clip, so every clip starts with none.
    std::unique_ptr<LiveCountdown> countdown;

    // Stores the next sample event through the event service, as the add screen would.
    Q_INVOKABLE void createEvent(int index)
    {
        // Goes through the event service with the app's notification service. An exception is only
        // printed, so a failed add leaves the clip running.
        try {
            run->services.dependencyContainer().eventService().createEvent(
                sample(index), *run->services.countdownApp().notificationService());
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    // Same id as the event Run stored for this index, so the scene draws an event that also exists
    // in the store.
    Q_INVOKABLE EventValue event(int index) const { return EventValue(sample(index)); }
    // A sample event in each of the five colours, for the widget shot.
    Q_INVOKABLE EventValue coloured(int color) const
    {
        // The row is color modulo 4, so colour 4 borrows the first row's title and emoji. The int
        // is then cast straight to EventColor, so it must be a value of that enum.
        Event event = sample(color);
        event.color = EventColor(color);
        return EventValue(event);
    }
    // A live countdown in the named colour, five minutes before its event, owned by the scene.
    Q_INVOKABLE LiveCountdown *countdownIn(const QString &colorName, QObject *owner) const
    {
        CountdownAttributes::ContentState content;
        // Measured from the clock at creation time, not from start.
        content.endDate = run->clock.now().addSecs(300);
        content.title = localTitle("Rocket launch", "Raketenstart");
        content.emoji = QStringLiteral("🚀");
        content.colorName = colorName;
        // Parented to owner, so it is freed along with that item. Each call makes a new countdown,
        // named after its colour.
        return new LiveCountdown(colorName, content, run->clock.now(), owner);
    }
    // What a widget shows for a sample event: its phrase and the date under it.
    Q_INVOKABLE QString phrase(int index) const
    {
        // A new display service for each call, with the phrase computed against the manual clock,
        // so it matches the scene's fixed time rather than the machine's.
        return WidgetTimeDisplayService().widgetTimeDisplay(sample(index), run->clock.now()).displayText;
    }
    Q_INVOKABLE QString dateLabel(int index) const
    {
        const WidgetTimeDisplayService service;
        // Uses the same service's calendar, so the date label is reckoned the same way as the
        // phrase.
        return widgetDateLabel(sample(index).date, run->clock.now(), service.calendar());
    }
    // The reminder a user gets the day before an event, worded as the app words it.
    Q_INVOKABLE QString reminderText() const
    {
        // Looked up under the NotificationSchedulerService context, so the clip shows whatever
        // translation installTranslations loaded for that text, or the English source.
        return QCoreApplication::translate(
            "NotificationSchedulerService", "1 day left before the event starts!");
    }
    // The desktop panel's clock: weekday and time in the user's format.
    Q_INVOKABLE QString panelClock() const
    {
        // Converted to the machine's time zone. QLocale() is the default locale, which main sets
        // to the clip language in clips mode.
        const QDateTime now = run->clock.now().toLocalTime();
        return QLocale().toString(now, QStringLiteral("ddd")) + u' '
            + QLocale().toString(now.time(), QLocale::ShortFormat);
    }
    // A live countdown to an event ten minutes ahead of the clock.
    Q_INVOKABLE LiveCountdown *liveCountdown()
    {
        // Made on the first call and reused afterwards, so every binding within one clip gets the
        // same object.
        if (!countdown) {
            CountdownAttributes::ContentState content;
            content.endDate = run->clock.now().addSecs(600);
            content.title = localTitle("Rocket launch", "Raketenstart");
            content.emoji = QStringLiteral("🚀");
            content.colorName = QStringLiteral("indigo");
            countdown = std::make_unique<LiveCountdown>(QStringLiteral("clip"), content, run->clock.now());
            // The unique_ptr owns this object, so QML's garbage collector must not delete it.
            QQmlEngine::setObjectOwnership(countdown.get(), QQmlEngine::CppOwnership);
        }
        return countdown.get();
    }
    Q_INVOKABLE void advanceClock(int seconds)
    {
        // Widened to qint64 before multiplying, since the clock advances in milliseconds.
        run->clock.advance(qint64(seconds) * 1000);
        // The new time is pushed into the countdown explicitly. Only the countdown from
        // liveCountdown is updated, not those from countdownIn.
        if (countdown)
            countdown->setNow(run->clock.now());
    }
};

// One director for the whole process, registered in main as the Clips singleton. Its run pointer
// is switched for each picture.
ClipDirector director;

QQuickItem *load(Run &run, QQuickWindow &window, const QString &qml, const QSize &size)
{
    // Parented to the window, so the component is freed together with the window when the caller's
    // loop iteration ends.
    auto *component = new QQmlComponent(&run.engine, &window);
    // The URL gives the inline QML a base for resolving relative names and labels its errors. The
    // text itself comes from qml.
    component->setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/render/Scene.qml")));
    auto *item = qobject_cast<QQuickItem *>(component->create());
    // Creation failed, or its root is not a QQuickItem: the component's errors are printed and the
    // caller gives up.
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
        return nullptr;
    }
    // The window becomes the item's QObject parent and its contentItem the visual parent. The item
    // is therefore drawn in the window and freed with it, unless it is deleted first, as
    // renderClips does.
    item->setParent(&window);
    item->setParentItem(window.contentItem());
    item->setSize(size);
    // Window and item get the same size, so each grabbed image is exactly size pixels.
    window.resize(size);
    window.show();
    return item;
}

// Prepended to every shot and clip, so each scene can use the app's modules and the Clips
// singleton without imports of its own.
const char *imports = "import QtQuick\nimport QtQuick.Controls\nimport Dayspark.Core\nimport Dayspark.Model\n"
                      "import Dayspark.Look\nimport Dayspark.Screens\nimport Dayspark.Widget\nimport Clips\n";

// Every shot in light, then dark, at each of the four sizes: 8 shots × 2 × 4 = 64 PNGs. Returns
// false at the first failed load or save.
bool renderScreens(const QString &outDir)
{
    struct Shot
    {
        const char *name;
        const char *qml;
    };
    // Settings and onboarding shots set their view model's property in Component.onCompleted,
    // after the view is built, so the grab shows that sheet or page.
    const Shot shots[] = {
        { "settings", "ThemeSwitcher { SettingsView { anchors.fill: parent } }" },
        { "settings-theme",
            "ThemeSwitcher { SettingsView { anchors.fill: parent; Component.onCompleted: "
            "viewModel.showThemePicker = true } }" },
        { "settings-cards",
            "ThemeSwitcher { SettingsView { anchors.fill: parent; Component.onCompleted: "
            "viewModel.showCardTray = true } }" },
        { "settings-mail",
            "ThemeSwitcher { SettingsView { anchors.fill: parent; Component.onCompleted: "
            "viewModel.showingMailError = true } }" },
        // What the widget host draws in each event colour: the widget (as the form's preview draws
        // it) and the live countdown's card.
        { "widgets",
            "ThemeSwitcher { Rectangle { anchors.fill: parent; color: Colors.dominant\n"
            "Flow { id: flow; anchors.fill: parent; anchors.margins: 12; spacing: 12\n"
            "Repeater { model: [EventColor.Purple, EventColor.Red, EventColor.Green, EventColor.Orange, "
            "EventColor.Indigo]\n"
            "WidgetView { required property int modelData; width: 170; height: 170; viewState: "
            "WidgetView.Preview; event: ClipDirector.coloured(modelData); displayText: "
            "ClipDirector.phrase(modelData); dateLabel: ClipDirector.dateLabel(modelData) } }\n"
            "Repeater { model: ['purple', 'red', 'green', 'orange', 'indigo']\n"
            "CountdownLiveActivity { required property string modelData; width: 360; countdown: "
            "ClipDirector.countdownIn(modelData, flow) } } } } }" },
        { "onboarding-first",
            "ThemeSwitcher { AppStateManager { id: m; userPreferences: UserPreferences }\n"
            "OnboardingView { anchors.fill: parent; appStateManager: m } }" },
        { "onboarding-reminders",
            "ThemeSwitcher { AppStateManager { id: m; userPreferences: UserPreferences }\n"
            "OnboardingView { anchors.fill: parent; appStateManager: m; Component.onCompleted: "
            "viewModel.currentPage = 4 } }" },
        { "onboarding-last",
            "ThemeSwitcher { AppStateManager { id: m; userPreferences: UserPreferences }\n"
            "OnboardingView { anchors.fill: parent; appStateManager: m; Component.onCompleted: "
            "viewModel.currentPage = 5 } }" },
    };
    // The name is the width used in the file name. The first two are phone sizes, the last two
    // desktop sizes.
    const std::pair<const char *, QSize> sizes[] = { { "360", QSize(360, 740) }, { "390", QSize(390, 844) },
        { "900", QSize(900, 800) }, { "1440", QSize(1440, 900) } };
    for (const Shot &shot : shots) {
        for (const bool dark : { false, true }) {
            for (const auto &[sizeName, size] : sizes) {
                // A new Run for every image, each with the first three samples stored.
                Run run(dark, 3);
                director.run = &run;
                QQuickWindow window;
                // A failed load ends the whole run with false; files already written stay.
                if (!load(run, window, QString::fromLatin1(imports) + QString::fromUtf8(shot.qml), size))
                    return false;
                // A fixed 1300 ms of event processing before the grab, giving loading and
                // animations time to settle.
                QTest::qWait(1300);
                // For example, OUTDIR/settings-theme-dark-390.png.
                const QString path = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(outDir, QLatin1String(shot.name),
                                             QLatin1String(dark ? "dark" : "light"), QLatin1String(sizeName));
                // A failed save also stops everything.
                if (!window.grabWindow().save(path))
                    return false;
                std::printf("%s\n", qPrintable(path));
            }
        }
    }
    return true;
}

// Each clip's scene: `step(frame)` runs before every frame is taken.
struct Clip
{
    // Also the name of the clip's subfolder in OUTDIR.
    const char *name;
    // How many samples Run stores before the scene loads: indices 0 up to storedEvents − 1.
    int storedEvents;
    // Inline QML whose root must define step(f), because renderClips calls it on the root for
    // every frame.
    const char *qml;
};

// The frame numbers in each step are at 15 frames a second, so frame 14 is just under a second in.
// RealTimeLiveActivity advances its clock one second at frames 15, 30 and 45.
const Clip clips[] = {
    { "CreateEvent", 1,
        R"(ThemeSwitcher {
            EventListView { anchors.fill: parent }
            function step(f) { if (f === 10 || f === 24 || f === 38) ClipDirector.createEvent(f / 14) }
        })" },
    { "ChooseStyle", 0,
        R"(Rectangle {
            color: Colors.dominant
            SwipeView {
                id: pager
                anchors.fill: parent
                anchors.topMargin: 40
                anchors.bottomMargin: 40
                interactive: false
                Repeater {
                    model: [EventCardStyle.Simple, EventCardStyle.Gradient, EventCardStyle.Modern]
                    Item {
                        required property int modelData
                        required property int index
                        EventCardManager {
                            anchors.centerIn: parent
                            width: parent.width
                            event: ClipDirector.event(1)
                            cardStyle: parent.modelData
                            scale: pager.currentIndex === parent.index ? 1 : 0.95
                            opacity: pager.currentIndex === parent.index ? 1 : 0.7
                            Behavior on scale { NumberAnimation { duration: 300 } }
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                spacing: 8
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        width: 8; height: 8; radius: 4
                        color: pager.currentIndex === index ? Colors.accentColor : Qt.rgba(0.5, 0.5, 0.5, 0.3)
                        scale: pager.currentIndex === index ? 1.2 : 1
                    }
                }
            }
            function step(f) {
                if (f === 14) pager.currentIndex = 1
                if (f === 30) pager.currentIndex = 2
                if (f === 46) pager.currentIndex = 0
            }
        })" },
    { "ShareMoment", 0,
        R"(Rectangle {
            color: Colors.dominant
            Rectangle {
                id: photo
                anchors.centerIn: parent
                width: parent.width * 0.86
                height: card.height + 70
                radius: 18
                color: "white"
                scale: 1.12
                Column {
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 12
                    EventCardManager {
                        id: card
                        width: parent.width
                        event: ClipDirector.event(0)
                        cardStyle: EventCardStyle.Gradient
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Dayspark"
                        font: Typography.rounded(15, Font.Bold)
                        color: "#8E8E93"
                    }
                }
                SequentialAnimation on rotation {
                    id: tilt
                    running: false
                    PauseAnimation { duration: 500 }
                    NumberAnimation { to: -4; duration: 600; easing.type: Easing.OutBack }
                }
                SequentialAnimation on scale {
                    id: shrink
                    running: false
                    PauseAnimation { duration: 500 }
                    NumberAnimation { to: 0.86; duration: 600; easing.type: Easing.OutCubic }
                }
            }
            Rectangle {
                id: badge
                width: 64; height: 64; radius: 32
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 28
                color: Colors.accentColor
                scale: 0
                Symbol { anchors.centerIn: parent; name: "square.and.arrow.up"; size: 30; color: "white" }
                SequentialAnimation on scale {
                    id: pop
                    running: false
                    PauseAnimation { duration: 1500 }
                    NumberAnimation { to: 1; duration: 450; easing.type: Easing.OutBack }
                }
            }
            function step(f) { if (f === 0) { tilt.start(); shrink.start(); pop.start() } }
        })" },
    { "Widget", 0,
        R"(Rectangle {
            gradient: Gradient {
                GradientStop { position: 0; color: Colors.dark ? "#1B2A4A" : "#8EC5FC" }
                GradientStop { position: 1; color: Colors.dark ? "#3A1C4A" : "#E0C3FC" }
            }
            Grid {
                anchors.centerIn: parent
                columns: 2
                spacing: 20
                Repeater {
                    id: widgets
                    model: 2
                    WidgetView {
                        id: w
                        required property int index
                        width: 170; height: 170
                        // Drawn with its own card, as the widget's window draws it on a desktop.
                        viewState: WidgetView.Preview
                        event: ClipDirector.event(index + 1)
                        displayText: ClipDirector.phrase(index + 1)
                        dateLabel: ClipDirector.dateLabel(index + 1)
                        scale: 0
                        SequentialAnimation on scale {
                            running: false
                            id: popIn
                            PauseAnimation { duration: 300 + w.index * 350 }
                            NumberAnimation { to: 1; duration: 500; easing.type: Easing.OutBack }
                        }
                        function start() { popIn.start() }
                    }
                }
                Repeater {
                    model: ["#FF9F0A", "#30D158"]
                    Rectangle {
                        id: dock
                        required property string modelData
                        width: 170; height: 60; radius: 16
                        color: Qt.rgba(1, 1, 1, 0.35)
                        Row {
                            anchors.centerIn: parent
                            spacing: 14
                            Repeater { model: 2; Rectangle { width: 36; height: 36; radius: 9; color: dock.modelData } }
                        }
                    }
                }
            }
            function step(f) { if (f === 0) { widgets.itemAt(0).start(); widgets.itemAt(1).start() } }
        })" },
    { "Reminders", 3,
        R"(ThemeSwitcher {
            EventListView { anchors.fill: parent }
            Rectangle {
                id: banner
                x: 12
                width: parent.width - 24
                height: 76
                y: -100
                radius: 18
                color: Colors.dark ? "#2C2C2E" : "#FFFFFF"
                border.width: 1
                border.color: Qt.rgba(0, 0, 0, 0.06)
                Image {
                    id: logo
                    x: 12; anchors.verticalCenter: parent.verticalCenter
                    width: 40; height: 40
                    source: "qrc:/qt/qml/Dayspark/Screens/images/app_logo.png"
                }
                Column {
                    anchors.left: logo.right; anchors.leftMargin: 12
                    anchors.right: parent.right; anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        width: parent.width
                        text: ClipDirector.event(1).title + " " + ClipDirector.event(1).emoji
                        font: Typography.headline
                        color: Colors.primaryText
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: ClipDirector.reminderText()
                        font: Typography.subheadline
                        color: Colors.secondaryText
                        elide: Text.ElideRight
                    }
                }
                SequentialAnimation on y {
                    id: drop
                    running: false
                    PauseAnimation { duration: 600 }
                    NumberAnimation { to: 14; duration: 500; easing.type: Easing.OutBack }
                    PauseAnimation { duration: 2000 }
                    NumberAnimation { to: -100; duration: 400; easing.type: Easing.InCubic }
                }
            }
            function step(f) { if (f === 0) drop.start() }
        })" },
    // A Linux desktop: Dialface's live countdown at the top centre of the screen, a compact island
    // that opens while the pointer rests on it, over a window of some other app and a widget.
    { "RealTimeLiveActivity", 0,
        R"(Rectangle {
            id: desktop
            gradient: Gradient {
                GradientStop { position: 0; color: Colors.dark ? "#1B2A4A" : "#8EC5FC" }
                GradientStop { position: 1; color: Colors.dark ? "#3A1C4A" : "#E0C3FC" }
            }
            Rectangle {
                id: panel
                width: parent.width
                height: 26
                color: "#1C1C1E"
                Text {
                    anchors.centerIn: parent
                    text: ClipDirector.panelClock()
                    font: Typography.rounded(13, Font.DemiBold)
                    color: "white"
                }
            }
            Rectangle {
                x: 14; y: 150
                width: 190; height: 220
                radius: 10
                color: Colors.dark ? "#2C2C2E" : "#FAFAFA"
                border.width: 1
                border.color: Qt.rgba(0, 0, 0, 0.12)
                Rectangle {
                    width: parent.width; height: 30; radius: 10
                    color: Colors.dark ? "#3A3A3C" : "#E9E9EB"
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 10; color: parent.color }
                }
                Column {
                    x: 16; y: 48
                    spacing: 14
                    Repeater {
                        model: [140, 110, 160, 90, 130, 100]
                        Rectangle {
                            required property int modelData
                            width: modelData; height: 9; radius: 4
                            color: Colors.dark ? "#48484A" : "#D8D8DC"
                        }
                    }
                }
            }
            WidgetView {
                x: parent.width - width - 14; y: 190
                width: 170; height: 170
                viewState: WidgetView.Preview
                event: ClipDirector.event(1)
                displayText: ClipDirector.phrase(1)
                dateLabel: ClipDirector.dateLabel(1)
            }
            CountdownLiveActivity {
                id: island
                anchors.horizontalCenter: parent.horizontalCenter
                y: panel.height + 8
                width: implicitWidth
                height: implicitHeight
                countdown: ClipDirector.liveCountdown()
                presentation: CountdownLiveActivity.Compact
            }
            // The pointer: it comes to rest on the island, which opens, then moves away again.
            Canvas {
                id: pointer
                width: 18; height: 26
                x: 300; y: 112
                onPaint: {
                    const g = getContext("2d")
                    g.beginPath()
                    g.moveTo(1, 1); g.lineTo(1, 20); g.lineTo(6, 15); g.lineTo(10, 24); g.lineTo(13, 22)
                    g.lineTo(9, 14); g.lineTo(16, 14); g.closePath()
                    g.fillStyle = "black"; g.fill()
                    g.lineWidth = 1.5; g.strokeStyle = "white"; g.stroke()
                }
                Behavior on x { NumberAnimation { duration: 700; easing.type: Easing.InOutQuad } }
                Behavior on y { NumberAnimation { duration: 700; easing.type: Easing.InOutQuad } }
            }
            function step(f) {
                if (f === 14) { pointer.x = desktop.width / 2 + 15; pointer.y = panel.height + 24 }
                if (f === 25) island.presentation = CountdownLiveActivity.Expanded
                if (f === 48) { pointer.x = 300; pointer.y = 112 }
                if (f === 50) island.presentation = CountdownLiveActivity.Compact
                // The countdown runs in real time: a second every fifteen frames.
                if (f > 0 && f % 15 === 0) ClipDirector.advanceClock(1)
            }
        })" },
};

bool renderClips(const QString &outDir, bool dark)
{
    // Square 400-pixel frames for every clip, in the one theme chosen on the command line.
    const QSize size(400, 400);
    const int frames = 60; // four seconds at 15 frames a second
    for (const Clip &clip : clips) {
        // Fresh app state for each clip, with that clip's own number of stored events.
        Run run(dark, clip.storedEvents);
        director.run = &run;
        // Cleared before the scene loads, so liveCountdown builds a new one against this Run's
        // clock.
        director.countdown.reset();
        QQuickWindow window;
        QQuickItem *scene
            = load(run, window, QString::fromLatin1(imports) + QString::fromUtf8(clip.qml), size);
        if (!scene)
            return false;
        const QString folder = QStringLiteral("%1/%2").arg(outDir, QLatin1String(clip.name));
        // Creates OUTDIR/<clip name>, with any missing parents.
        QDir().mkpath(folder);
        QTest::qWait(1200); // the list's first load and fade
        for (int f = 0; f < frames; ++f) {
            // step runs before the wait, so anything it starts has about one frame's time before
            // the grab. The frame number is passed as a QVariant.
            QMetaObject::invokeMethod(scene, "step", Q_ARG(QVariant, f));
            // Integer division: 66 ms between frames, so 60 frames take about four seconds plus
            // grab time.
            QTest::qWait(1000 / 15);
            // Frame numbers are zero-padded to three digits, frame-000.png to frame-059.png.
            if (!window.grabWindow().save(
                    QStringLiteral("%1/frame-%2.png").arg(folder).arg(f, 3, 10, QChar(u'0'))))
                return false;
        }
        std::printf("%s\n", qPrintable(folder));
        // The scene goes before the countdown it draws.
        delete scene;
        // Cleared again once the scene is gone, so no countdown outlives the Run whose clock it
        // read.
        director.countdown.reset();
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    // Falls back to the offscreen platform so rendering needs no display; a QT_QPA_PLATFORM
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // With no arguments, screens are rendered into ./renders.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    const QString outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("renders");
    QDir().mkpath(outDir);

    bool dark = false;
    QString language = QStringLiteral("en");
    // Arguments from the third on: "dark" sets the theme, and anything else is taken as the
    // language, so the last such argument wins.
    for (int i = 3; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("dark"))
            dark = true;
        else
            language = arg;
    }
    // The language applies only to clips. Screens mode always renders both themes, ignoring dark.
    if (mode == QLatin1String("clips")) {
        // Dates, numbers and the app's texts in the clip's language, whatever the machine's is.
        const QLocale locale(language);
        QLocale::setDefault(locale);
        installTranslations(app, locale);
        // Only German gets the German sample titles; every other language gets the English ones.
        german = locale.language() == QLocale::German;
    }

    // Applied before any engine exists.
    AppLook::apply();
    // Registered before any Run creates its engine, so the Clips import in every scene resolves to
    // this same director.
    qmlRegisterSingletonInstance("Clips", 1, 0, "ClipDirector", &director);

    // Exit code 0 when every picture was written, 1 at the first failure.
    if (mode == QLatin1String("clips"))
        return renderClips(outDir, dark) ? 0 : 1;
    return renderScreens(outDir) ? 0 : 1;
}

#include "render_onboarding.moc"
