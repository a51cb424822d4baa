// Writes PNGs of the settings' sync section in each of its states, and of the detail screen offering
// back a value that lost a merge, light and dark, narrow and wide, in English and German, over a
// temporary app and an account set by hand. Not a test: nothing is compared.
// Usage: render_sync OUTDIR [LANGUAGE]
#include "applook.h"
#include "appservices.h"
#include "appthemesettings.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventservice.h"
#include "fakesynccontrol.h"
#include "manualclock.h"
#include "screenqmlmodules.h"
#include "screenservices.h"
#include "syncstaterepository.h"
#include "translations.h"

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
// Fixed instant that every render's ManualClock starts from, so relative wording such as the last
// sync time comes out the same in every image.
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
using Status = SyncControl::Status;

// Builds one calendar choice whose URL is the account's calendars collection followed by `path`;
// the name is read as UTF-8 so non-ASCII names keep their characters.
CalendarInfo calendar(const char *path, const char *name)
{
    CalendarInfo info;
    info.url = QUrl(
        QStringLiteral("https://cloud.example.org/remote.php/dav/calendars/alice") + QLatin1String(path));
    info.displayName = QString::fromUtf8(name);
    return info;
}

// Puts the section into `state` through its account and its form.
void prepare(const QString &state, FakeSyncControl &control, SyncSettingsViewModel &viewModel)
{
    // Shared by every state that shows a set-up account: the fake gets server, user and calendar,
    // and a last sync 130 seconds before `now`, which the section words relative to the clock.
    const auto account = [&] {
        control.setAccount(QStringLiteral("https://cloud.example.org/remote.php/dav"),
            QStringLiteral("alice"), QStringLiteral("Countdowns"));
        control.setLastSync(now.addSecs(-2 * 60 - 10));
    };
    // Opens the add-account form and types into it as a user would; the password is the one the
    // form-error state has refused.
    const auto form = [&] {
        viewModel.addAccount();
        viewModel.setServerAddress(QStringLiteral("cloud.example.org"));
        viewModel.setUserName(QStringLiteral("alice"));
        viewModel.setPassword(QStringLiteral("wrong-password"));
    };
    // Submitting sends setUp to the fake, and finishing with notSetUp plus a message returns the
    // form with that message shown. The message goes through translate so German renders look it
    // up in the installed translations. A state matching no branch, such as notsetup, leaves the
    // fake as constructed.
    if (state == QLatin1String("form-error")) {
        form();
        viewModel.submit();
        control.finishSetUp(Status::notSetUp,
            QCoreApplication::translate("render", "The server did not accept this user name and password."));
    } else if (state == QLatin1String("connecting")) {
        form();
        viewModel.submit();
    } else if (state == QLatin1String("choosing")) {
        control.setChoices({ calendar("/personal/", "Personal"), calendar("/countdowns/", "Countdowns"),
            calendar("/countdowns-1/", "Countdowns (old phone)") });
        control.set(Status::choosingCalendar);
    } else if (state == QLatin1String("synced")) {
        account();
        control.set(Status::idle);
    } else if (state == QLatin1String("lossy")) {
        account();
        control.setServerDropsProperties(true);
        control.set(Status::idle);
    } else if (state == QLatin1String("syncing")) {
        account();
        control.setProgress(312, 1000);
        control.set(Status::syncing);
    } else if (state == QLatin1String("offline")) {
        account();
        control.set(Status::offline);
    } else if (state == QLatin1String("password")) {
        account();
        control.set(Status::passwordNeeded);
    } else if (state == QLatin1String("refused")) {
        account();
        control.setErrorText(QStringLiteral("The server refused: 507 Insufficient Storage"));
        control.set(Status::failed);
    } else if (state == QLatin1String("emptied")) {
        account();
        control.set(Status::serverEmptied);
    } else if (state == QLatin1String("stopping")) {
        account();
        control.set(Status::idle);
        viewModel.requestStop();
    }
}

// Creates `qml` in `engine`, puts its root item into a window of `size`, lets `before` adjust the
// item, shows the window, waits 400 ms, then saves the window grab to `path` and prints the path.
// Returns false on a component error, which goes to stderr, or on a failed save; main then exits
// with 1.
bool grab(QQmlEngine &engine, const QByteArray &qml, const QSize &size, const QString &path,
    const std::function<void(QQuickItem *)> &before = {})
{
    QQmlComponent component(&engine);
    // The URL only names the component for relative lookups and error messages; the content comes
    // from `qml`.
    component.setData(qml, QUrl(QStringLiteral("qrc:/render/Sync.qml")));
    QQuickWindow window;
    window.resize(size);
    // Declared after the window, so it is destroyed before the window whose content item is its
    // parent.
    QScopedPointer<QObject> object(component.create());
    auto *item = qobject_cast<QQuickItem *>(object.data());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    item->setParentItem(window.contentItem());
    item->setSize(size);
    if (before)
        before(item);
    window.show();
    // Runs the event loop for a fixed time so layout, images and the first frames are done before
    // the grab.
    QTest::qWait(400);
    if (!window.grabWindow().save(path))
        return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The section is at most 600 px wide with 16 px on each side and centred, 24 px from the top: 358
// px in the narrow 390 px window, 600 px in the wide one.
const QByteArray sectionScene = "import QtQuick\n"
                                "import Dayspark.Look\n"
                                "import Dayspark.Screens\n"
                                "ThemeSwitcher {\n"
                                "  Rectangle {\n"
                                "    anchors.fill: parent; color: Colors.dominant\n"
                                "    SyncSection {\n"
                                "      y: 24; width: Math.min(parent.width - 32, 600)\n"
                                "      anchors.horizontalCenter: parent.horizontalCenter\n"
                                "    }\n"
                                "  }\n"
                                "}\n";

// The alias lets grab's callback reach the detail view from the root item to set its event.
const QByteArray detailScene = "import QtQuick\nimport Dayspark.Screens\n"
                               "ThemeSwitcher { property alias detail: detail\n"
                               "  EventDetailView { id: detail; anchors.fill: parent } }\n";
} // namespace

int main(int argc, char *argv[])
{
    // Defaults to the offscreen platform so renders need no display; a platform set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("renders");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    QDir().mkpath(outDir);
    const QLocale locale(language);
    QLocale::setDefault(locale);
    // English is the source language, so translations are installed only for other languages.
    if (language != QLatin1String("en"))
        installTranslations(app, locale);
    AppLook::apply();

    // Thirteen states, each light and dark, narrow and wide, gives 52 images per language;
    // conflict renders the detail screen instead of the section.
    const char *states[] = { "notsetup", "form-error", "connecting", "choosing", "synced", "lossy", "syncing",
        "offline", "password", "refused", "emptied", "stopping", "conflict" };
    const std::pair<const char *, QSize> sizes[]
        = { { "narrow", QSize(390, 844) }, { "wide", QSize(1280, 800) } };
    for (const char *state : states) {
        for (const bool dark : { false, true }) {
            for (const auto &[sizeName, size] : sizes) {
                // Everything is rebuilt for each image, from a fresh temporary folder and store to
                // the engine, so nothing from one render carries into the next; the folder is
                // removed at the end of each pass.
                QTemporaryDir dir;
                ManualClock clock(now);
                // A fixed time zone keeps dates the same wherever the renders are made.
                AppServices services(AppEnvironment::inFolder(dir.path(), &clock, "Europe/Berlin"));
                services.countdownApp().loadStore();
                services.dependencyContainer().setupDefaultTags();
                services.countdownApp().appThemeSettings()->setTheme(dark ? Theme::dark : Theme::light);
                services.exposeToQml();
                ScreenServices screens(services);
                screens.exposeToQml();
                screens.timeSource().setLocale(locale);
                FakeSyncControl control;
                // The settings view model talks to the fake instead of a real account, so prepare
                // can set any status directly.
                screens.syncSettings().setSyncControl(&control);
                QQmlEngine engine;
                engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
                // For example OUTDIR/sync-synced-dark-wide-de.png.
                const QString path
                    = QStringLiteral("%1/sync-%2-%3-%4-%5.png")
                          .arg(outDir, QLatin1String(state), QLatin1String(dark ? "dark" : "light"),
                              QLatin1String(sizeName), language);

                if (QLatin1String(state) != QLatin1String("conflict")) {
                    prepare(QLatin1String(state), control, screens.syncSettings());
                    if (!grab(engine, sectionScene, size, path))
                        return 1;
                    continue;
                }
                // The detail screen of an event whose title and colour lost to another device's.
                Event event = Event::newEvent(now.addDays(-12));
                event.title = QStringLiteral("Mum");
                event.emoji = QStringLiteral("🎂");
                event.date = now.addDays(40);
                event.color = EventColor::red;
                // The stored event carries the id that the conflicts and the detail view refer to.
                const Event stored = services.dependencyContainer().eventService().createEvent(
                    event, *services.countdownApp().notificationService());
                // A second repository over the same view context records the losing values, a
                // title and the colour purple, an hour before `now`; the detail view offers these
                // back.
                SyncStateRepository sync(services.coreDataStack().viewContext(), &clock);
                sync.recordConflicts(stored.id,
                    { { EventField::title, QStringLiteral("Mum's birthday") },
                        { EventField::color, QStringLiteral("purple") } },
                    now.addSecs(-3600));
                // The event id is set before the window is shown, so the first frames already show
                // that event.
                if (!grab(engine, detailScene, size, path, [&](QQuickItem *item) {
                        item->property("detail").value<QQuickItem *>()->setProperty(
                            "eventId", stored.idString());
                    }))
                    return 1;
            }
        }
    }
    // Reached only when every image was created and saved.
    return 0;
}
