// Writes PNGs of the detail screen, its share sheet and the shared picture in each card style, light
// and dark, at phone and desktop widths, over a temporary store, for looking at. Not a test: nothing is
// compared.
#include "applook.h"
#include "appservices.h"
#include "appthemesettings.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventservice.h"
#include "manualclock.h"
#include "screenqmlmodules.h"
#include "screenservices.h"
#include "sharesheetviewmodel.h"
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
// A fixed instant handed to ManualClock, so dates and day counts come out the same on every run.
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// Adds two tags and one event that carries both, then returns the event's id as the detail view's
// eventId expects it.
QString storeSample(AppServices &services)
{
    DependencyContainer &container = services.dependencyContainer();
    Tag travel;
    travel.id = QUuid::createUuid();
    travel.name = QStringLiteral("travel");
    travel.createdDate = now;
    travel.lastModified = now;
    // The copy keeps travel's dates, while its new id and name make it a separate tag.
    Tag family = travel;
    family.id = QUuid::createUuid();
    family.name = QStringLiteral("family");
    Event event = Event::newEvent(now.addDays(-12));
    event.title = QStringLiteral("Summer in Lisbon");
    event.emoji = QStringLiteral("🏖️");
    // 112 days and 8.5 hours after now: 5 March 10:00 UTC becomes 25 June 18:30 UTC.
    event.date = now.addDays(112).addSecs(8 * 3600 + 1800);
    event.color = EventColor::orange;
    event.reminderOption = ReminderOption::oneWeek;
    // The tags the repository returns from createTag are the ones attached to the event.
    event.tags = { container.tagRepository().createTag(travel), container.tagRepository().createTag(family) };
    return container.eventService()
        .createEvent(event, *services.countdownApp().notificationService())
        .idString();
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a platform set by the caller, Qt renders offscreen, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The first argument is the output folder, "renders" by default, created along with any
    // missing parents.
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("renders");
    QDir().mkpath(outDir);

    AppLook::apply();

    const std::pair<const char *, EventCardStyle> styles[] = { { "simple", EventCardStyle::simple },
        { "gradient", EventCardStyle::gradient }, { "modern", EventCardStyle::modern } };
    const std::pair<const char *, QSize> sizes[] = { { "360", QSize(360, 740) }, { "390", QSize(390, 844) },
        { "900", QSize(900, 800) }, { "1440", QSize(1440, 900) } };

    // Counts the combinations rendered. The exit status is 1 only if none were.
    int written = 0;
    for (const auto &[styleName, style] : styles) {
        for (const bool dark : { false, true }) {
            for (const auto &[sizeName, size] : sizes) {
                // Each combination gets its own temporary folder, clock and services, so no store
                // or preference carries over. The folder is removed at the end of the iteration.
                QTemporaryDir dir;
                ManualClock clock(now);
                AppServices services(AppEnvironment::inFolder(dir.path(), &clock));
                // The store is loaded before default tags and the sample are added to it.
                services.countdownApp().loadStore();
                services.dependencyContainer().setupDefaultTags();
                services.exposeToQml();
                const QString id = storeSample(services);
                services.countdownApp().userPreferences()->setSelectedCardStyle(style);
                services.countdownApp().appThemeSettings()->setTheme(dark ? Theme::dark : Theme::light);
                ScreenServices screens(services);
                screens.exposeToQml();
                QQmlEngine engine;
                engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

                QQmlComponent component(&engine);
                // The alias lets the code below reach the inner detail view to set its event and
                // call share on its view model.
                component.setData(
                    QByteArrayLiteral("import QtQuick\nimport Dayspark.Screens\n"
                                      "ThemeSwitcher { property alias detail: detail\n"
                                      "  EventDetailView { id: detail; anchors.fill: parent } }\n"),
                    QUrl(QStringLiteral("qrc:/render/Detail.qml")));
                QQuickWindow window;
                window.resize(size);
                // object is declared after window, so the created item is destroyed before the
                // window it was parented into.
                QScopedPointer<QObject> object(component.create());
                auto *item = qobject_cast<QQuickItem *>(object.data());
                // A failed create prints the component's errors and stops the whole run.
                if (!item) {
                    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                    return 1;
                }
                item->setParentItem(window.contentItem());
                item->setSize(size);
                auto *detail = item->property("detail").value<QQuickItem *>();
                detail->setProperty("eventId", id);
                window.show();
                // Gives the view time to load and lay out before the first grab.
                QTest::qWait(600);

                // arg with four strings fills %1 to %4 and leaves %5, which each later single arg
                // fills: "renders/%5-simple-light-390.png" becomes
                // "renders/detail-simple-light-390.png".
                const QString base = QStringLiteral("%1/%5-%2-%3-%4.png")
                                         .arg(outDir, QLatin1String(styleName),
                                             QLatin1String(dark ? "dark" : "light"), QLatin1String(sizeName));
                const QString detailPath = base.arg(QStringLiteral("detail"));
                // A failed save stops the run with status 1.
                if (!window.grabWindow().save(detailPath))
                    return 1;
                std::printf("%s\n", qPrintable(detailPath));

                // The share sheet over it, then the picture it renders.
                QMetaObject::invokeMethod(detail->property("viewModel").value<QObject *>(), "share");
                QTest::qWait(700);
                const QString sharePath = base.arg(QStringLiteral("share"));
                if (!window.grabWindow().save(sharePath))
                    return 1;
                std::printf("%s\n", qPrintable(sharePath));

                // The share sheet's view model is looked up among the root's children, and the
                // first one found is used.
                const auto models = object->findChildren<ShareSheetViewModel *>();
                ShareSheetViewModel *viewModel = models.isEmpty() ? nullptr : models.first();
                // The panel and picture are rendered at the 390 width only.
                if (viewModel && sizeName == std::string_view("390")) {
                    // The opener returns true without opening anything, and the cache folder lies
                    // inside the temporary folder that is removed afterwards.
                    viewModel->setUrlOpener([](const QUrl &) { return true; });
                    viewModel->setCacheFolder(dir.filePath(QStringLiteral("cache")));
                    // A timeout here only prints a warning, and the run still tries to share and
                    // grab.
                    if (!QTest::qWaitFor([&] { return viewModel->canShare(); }, 2000))
                        std::fprintf(stderr, "the share button stayed off\n");
                    // share is invoked on the view model's parent, not on the view model.
                    QMetaObject::invokeMethod(viewModel->parent(), "share");
                    if (!QTest::qWaitFor([&] { return viewModel->hasImage(); }, 5000))
                        std::fprintf(stderr, "no picture\n");
                    QTest::qWait(400);
                    const QString panelPath = base.arg(QStringLiteral("sharepanel"));
                    if (window.grabWindow().save(panelPath))
                        std::printf("%s\n", qPrintable(panelPath));
                    const QString picturePath = base.arg(QStringLiteral("picture"));
                    QImage picture = viewModel->image();
                    picture.setDevicePixelRatio(1);
                    if (picture.save(picturePath))
                        std::printf("%s\n", qPrintable(picturePath));
                } else if (!viewModel) {
                    std::fprintf(stderr, "no share sheet\n");
                }
                // The count goes up even if the panel or picture was not saved.
                ++written;
            }
        }
    }
    return written > 0 ? 0 : 1;
}
