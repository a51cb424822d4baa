// Writes PNGs of the calendar and backup section on its own (idle, reading, the import preview, the
// summary, a failure), light and dark, at phone and desktop widths, over a temporary app. Not a test: nothing
// is compared. Usage: render_transfer OUTDIR FIXTURE.ics
#include "applook.h"
#include "appservices.h"
#include "appthemesettings.h"
#include "calendarandbackupviewmodel.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "manualclock.h"
#include "qmlinstance.h"
#include "screenqmlmodules.h"
#include "screenservices.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// Every rendered app reads this fixed instant from its manual clock.
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// Waits up to 10 s for busy() to clear; callers ignore the result, so a slow import is rendered in
// whatever state it reached.
bool settle(CalendarAndBackupViewModel &viewModel)
{
    return QTest::qWaitFor([&] { return !viewModel.busy(); }, 10000);
}

// Uses qWaitFor's default timeout; a failed wait is likewise ignored.
bool finished(CalendarAndBackupViewModel &viewModel)
{
    return QTest::qWaitFor([&] { return viewModel.phase() == CalendarAndBackupViewModel::Phase::Finished; });
}

// The inline QML centres the section 24 px down, at most 640 px wide; on a creation failure the
// component errors are printed and false is returned.
bool render(QQmlEngine &engine, const QSize &size, const QString &path)
{
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQuick\n"
                                        "import Dayspark.Look\n"
                                        "import Dayspark.Screens\n"
                                        "ThemeSwitcher {\n"
                                        "  Rectangle {\n"
                                        "    anchors.fill: parent; color: Colors.dominant\n"
                                        "    CalendarAndBackupSection {\n"
                                        "      y: 24; width: Math.min(parent.width - 32, 640)\n"
                                        "      anchors.horizontalCenter: parent.horizontalCenter\n"
                                        "    }\n"
                                        "  }\n"
                                        "}\n"),
        QUrl(QStringLiteral("qrc:/render/Section.qml")));
    QQuickWindow window;
    window.resize(size);
    // Declared after the window, the object is destroyed first, while its parent item still
    // exists.
    QScopedPointer<QObject> object(component.create());
    auto *item = qobject_cast<QQuickItem *>(object.data());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    item->setParentItem(window.contentItem());
    item->setSize(size);
    window.show();
    // Spins the event loop so the scene can lay out and paint before the grab.
    QTest::qWait(300);
    return window.grabWindow().save(path);
}
} // namespace

int main(int argc, char *argv[])
{
    // Without a platform set by the caller, rendering runs offscreen and needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("renders");
    const QString fixture = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(outDir);
    AppLook::apply();

    // Five states, two themes and four widths: 40 images, each named
    // transfer-state-theme-width.png.
    const char *states[] = { "idle", "preview", "finished", "failed", "restore" };
    const std::pair<const char *, QSize> sizes[] = { { "360", QSize(360, 740) }, { "390", QSize(390, 844) },
        { "900", QSize(900, 800) }, { "1440", QSize(1440, 900) } };
    int written = 0;
    for (const char *state : states) {
        for (const bool dark : { false, true }) {
            for (const auto &[sizeName, size] : sizes) {
                // Each image gets a fresh temporary folder, clock and services, so no state
                // carries from one render to the next.
                QTemporaryDir dir;
                ManualClock clock(now);
                AppServices services(AppEnvironment::inFolder(dir.path(), &clock, "Europe/Berlin"));
                services.countdownApp().loadStore();
                services.dependencyContainer().setupDefaultTags();
                services.countdownApp().appThemeSettings()->setTheme(dark ? Theme::dark : Theme::light);
                services.exposeToQml();
                ScreenServices screens(services);
                screens.exposeToQml();
                CalendarAndBackupViewModel viewModel(services);
                // The view model is registered for QML here and unregistered at the end of the
                // iteration, before it goes out of scope.
                QmlInstance<CalendarAndBackupViewModel>::set(&viewModel);

                const QString state_ = QLatin1String(state);
                if (state_ == QLatin1String("preview") || state_ == QLatin1String("finished")) {
                    viewModel.chooseImportFile(QUrl::fromLocalFile(fixture));
                    (void)settle(viewModel);
                    if (state_ == QLatin1String("finished")) {
                        viewModel.confirmImport();
                        (void)finished(viewModel);
                    }
                } else if (state_ == QLatin1String("failed")) {
                    // The image named failed comes from offering the calendar fixture as a restore
                    // file.
                    viewModel.chooseRestoreFile(QUrl::fromLocalFile(fixture));
                } else if (state_ == QLatin1String("restore")) {
                    // The restore image first imports the fixture, writes a backup into the
                    // temporary folder, then offers that backup for restore.
                    const QString backup = dir.filePath(QStringLiteral("backup.json"));
                    viewModel.chooseImportFile(QUrl::fromLocalFile(fixture));
                    (void)settle(viewModel);
                    viewModel.confirmImport();
                    (void)finished(viewModel);
                    viewModel.backup(QUrl::fromLocalFile(backup));
                    viewModel.chooseRestoreFile(QUrl::fromLocalFile(backup));
                }
                // A new engine per image, with the resource import path so the Dayspark modules
                // resolve.
                QQmlEngine engine;
                engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
                const QString path = QStringLiteral("%1/transfer-%2-%3-%4.png")
                                         .arg(outDir, state_, QLatin1String(dark ? "dark" : "light"),
                                             QLatin1String(sizeName));
                // Any render that fails ends the run with status 1.
                if (!render(engine, size, path))
                    return 1;
                std::printf("%s\n", qPrintable(path));
                ++written;
                QmlInstance<CalendarAndBackupViewModel>::set(nullptr);
            }
        }
    }
    return written > 0 ? 0 : 1;
}
