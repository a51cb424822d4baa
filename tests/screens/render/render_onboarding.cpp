// Writes PNGs of the settings and onboarding screens (light and dark, narrow and wide) for looking
// at, and the frames of the six onboarding clips, which scripts/make-onboarding-clips encodes. Each
// picture comes from the real screens over a temporary store filled with sample events, on a clock
// set here. Not a test: nothing is compared.
//
//   render_onboarding screens OUTDIR
//   render_onboarding clips OUTDIR      (OUTDIR/<clip>/frame-NNN.png)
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
#include <memory>

namespace {
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

Event sample(const char *title, const char *emoji, qint64 secondsFromNow, EventColor color)
{
    Event event = Event::newEvent(start);
    event.title = QString::fromUtf8(title);
    event.emoji = QString::fromUtf8(emoji);
    event.date = start.addSecs(secondsFromNow);
    event.color = color;
    return event;
}

const Event samples[] = {
    sample("Summer in Lisbon", "🏖️", 112 * 86400, EventColor::orange),
    sample("Mia's birthday", "🎂", 9 * 86400 + 3 * 3600, EventColor::purple),
    sample("Half marathon", "🏃", 40 * 86400, EventColor::green),
    sample("Quarterly review", "📊", 2 * 86400 + 5 * 3600, EventColor::indigo),
};

// One app over a throwaway folder, its services handed to QML, with an engine of its own.
struct Run
{
    explicit Run(bool dark, int storedEvents)
        : clock(start)
        , services(AppEnvironment::inFolder(dir.path(), &clock))
    {
        services.countdownApp().loadStore();
        // The system tags every new event is filed under.
        services.countdownApp().runStartupTask();
        for (int i = 0; i < storedEvents; ++i)
            services.dependencyContainer().eventRepository().createEvent(samples[i]);
        services.countdownApp().appThemeSettings()->setTheme(dark ? Theme::dark : Theme::light);
        services.countdownApp().userPreferences()->setHasCompletedOnboarding(true);
        services.exposeToQml();
        screens = std::make_unique<ScreenServices>(services);
        screens->exposeToQml();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    QTemporaryDir dir;
    ManualClock clock;
    AppServices services;
    std::unique_ptr<ScreenServices> screens;
    QQmlEngine engine;
};

// What a clip's script asks of the app behind it.
class ClipDirector : public QObject
{
    Q_OBJECT
public:
    Run *run = nullptr;
    std::unique_ptr<LiveCountdown> countdown;

    // Stores the next sample event through the event service, as the add screen would.
    Q_INVOKABLE void createEvent(int index)
    {
        try {
            run->services.dependencyContainer().eventService().createEvent(
                samples[index % 4], *run->services.countdownApp().notificationService());
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    Q_INVOKABLE EventValue event(int index) const { return EventValue(samples[index % 4]); }
    // A live countdown to an event ten minutes ahead of the clock.
    Q_INVOKABLE LiveCountdown *liveCountdown()
    {
        if (!countdown) {
            CountdownAttributes::ContentState content;
            content.endDate = run->clock.now().addSecs(600);
            content.title = QStringLiteral("Rocket launch");
            content.emoji = QStringLiteral("🚀");
            content.colorName = QStringLiteral("indigo");
            countdown = std::make_unique<LiveCountdown>(QStringLiteral("clip"), content, run->clock.now());
            QQmlEngine::setObjectOwnership(countdown.get(), QQmlEngine::CppOwnership);
        }
        return countdown.get();
    }
    Q_INVOKABLE void advanceClock(int seconds)
    {
        run->clock.advance(qint64(seconds) * 1000);
        if (countdown)
            countdown->setNow(run->clock.now());
    }
};

ClipDirector director;

QQuickItem *load(Run &run, QQuickWindow &window, const QString &qml, const QSize &size)
{
    auto *component = new QQmlComponent(&run.engine, &window);
    component->setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/render/Scene.qml")));
    auto *item = qobject_cast<QQuickItem *>(component->create());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
        return nullptr;
    }
    item->setParent(&window);
    item->setParentItem(window.contentItem());
    item->setSize(size);
    window.resize(size);
    window.show();
    return item;
}

const char *imports = "import QtQuick\nimport QtQuick.Controls\nimport Dayspark.Core\nimport Dayspark.Model\n"
                      "import Dayspark.Look\nimport Dayspark.Screens\nimport Dayspark.Widget\nimport Clips\n";

bool renderScreens(const QString &outDir)
{
    struct Shot
    {
        const char *name;
        const char *qml;
    };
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
    const std::pair<const char *, QSize> sizes[]
        = { { "narrow", QSize(390, 844) }, { "wide", QSize(1200, 800) } };
    for (const Shot &shot : shots) {
        for (const bool dark : { false, true }) {
            for (const auto &[sizeName, size] : sizes) {
                Run run(dark, 3);
                director.run = &run;
                QQuickWindow window;
                if (!load(run, window, QString::fromLatin1(imports) + QString::fromUtf8(shot.qml), size))
                    return false;
                QTest::qWait(1300);
                const QString path = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(outDir, QLatin1String(shot.name),
                                             QLatin1String(dark ? "dark" : "light"), QLatin1String(sizeName));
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
    const char *name;
    int storedEvents;
    const char *qml;
};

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
                spacing: 24
                Repeater {
                    model: 2
                    WidgetView {
                        id: w
                        required property int index
                        width: 160; height: 160
                        event: ClipDirector.event(index + 1)
                        displayText: index === 0 ? "9 days" : "40 days"
                        dateLabel: index === 0 ? "Mar 14" : "Apr 14"
                        scale: 0
                        SequentialAnimation on scale {
                            PauseAnimation { duration: 300 + w.index * 350 }
                            NumberAnimation { to: 1; duration: 500; easing.type: Easing.OutBack }
                        }
                    }
                }
                Repeater {
                    model: ["#FF9F0A", "#30D158"]
                    Rectangle {
                        id: dock
                        required property string modelData
                        width: 160; height: 60; radius: 16
                        color: Qt.rgba(1, 1, 1, 0.35)
                        Row {
                            anchors.centerIn: parent
                            spacing: 14
                            Repeater { model: 2; Rectangle { width: 36; height: 36; radius: 9; color: dock.modelData } }
                        }
                    }
                }
            }
            function step(f) {}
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
                    Text { text: "Mia's birthday 🎂"; font: Typography.headline; color: Colors.primaryText }
                    Text { text: "Tomorrow is the big day!"; font: Typography.subheadline; color: Colors.secondaryText }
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
    { "RealTimeLiveActivity", 0,
        R"(Rectangle {
            gradient: Gradient {
                GradientStop { position: 0; color: "#141E30" }
                GradientStop { position: 1; color: "#243B55" }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                text: "9:41"
                font: Typography.rounded(64, Font.Bold)
                color: "white"
            }
            CountdownLiveActivity {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 40
                width: parent.width - 32
                countdown: ClipDirector.liveCountdown()
            }
            function step(f) { if (f > 0) ClipDirector.advanceClock(1) }
        })" },
};

bool renderClips(const QString &outDir, bool dark)
{
    const QSize size(400, 400);
    const int frames = 60; // four seconds at 15 frames a second
    for (const Clip &clip : clips) {
        Run run(dark, clip.storedEvents);
        director.run = &run;
        director.countdown.reset();
        QQuickWindow window;
        QQuickItem *scene
            = load(run, window, QString::fromLatin1(imports) + QString::fromUtf8(clip.qml), size);
        if (!scene)
            return false;
        const QString folder = QStringLiteral("%1/%2").arg(outDir, QLatin1String(clip.name));
        QDir().mkpath(folder);
        QTest::qWait(1200); // the list's first load and fade
        for (int f = 0; f < frames; ++f) {
            QMetaObject::invokeMethod(scene, "step", Q_ARG(QVariant, f));
            QTest::qWait(1000 / 15);
            if (!window.grabWindow().save(
                    QStringLiteral("%1/frame-%2.png").arg(folder).arg(f, 3, 10, QChar(u'0'))))
                return false;
        }
        std::printf("%s\n", qPrintable(folder));
        director.countdown.reset();
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    const QString outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("renders");
    QDir().mkpath(outDir);

    AppLook::apply();
    qmlRegisterSingletonInstance("Clips", 1, 0, "ClipDirector", &director);

    if (mode == QLatin1String("clips"))
        return renderClips(outDir, argc > 3 && QLatin1String(argv[3]) == QLatin1String("dark")) ? 0 : 1;
    return renderScreens(outDir) ? 0 : 1;
}

#include "render_onboarding.moc"
