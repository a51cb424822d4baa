/*
 * Tests the share sheet's view model and the image service behind it, with a red QML rectangle in
 * a shown window standing in for the share card. ShareScreen gives the view model a manual timer,
 * a temporary cache folder and a URL opener that records what it is asked to open. The tests
 * measure, share and run the wait out before they save, copy or open the image. The image service
 * reports through a callback only after generateImage returns, so the tests wait with QTest's
 * polling. fileNameForTitle is checked on its own against byte limits and forbidden characters.
 */
#include "eventfixtures.h"
#include "manualsingleshottimer.h"
#include "shareimageservice.h"
#include "sharesheetviewmodel.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {
// A plain red picture in an offscreen window, standing in for the share card: the renderer draws
// whatever item it is given.
class PictureWindow
{
public:
    PictureWindow()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nRectangle { color: \"red\" }", QUrl());
        // The item created from the component is held by the unique_ptr and placed under the
        // window's content item, so the renderer has something on screen to draw.
        picture.reset(qobject_cast<QQuickItem *>(component.create()));
        picture->setParentItem(window.contentItem());
        // Large enough to hold every picture whole: some backends cut it out of the window.
        window.resize(1200, 1200);
        window.show();
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> picture;
};

// A share screen on a wait the test runs out, keeping its viewer copy in a temporary folder.
class ShareScreen
{
public:
    ShareScreen()
    {
        viewModel.setDelayTimer(&delay);
        viewModel.setCacheFolder(cache.path());
        // The opener records each URL and returns openerSucceeds, so tests can see what was opened
        // and can make opening fail.
        viewModel.setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return openerSucceeds;
        });
        // This title gives the suggested name "Trip to Paris.png" that the save tests expect.
        viewModel.setEvent(EventValue(
            sampleEvent(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC), QStringLiteral("Trip to Paris"),
                QStringLiteral("🗼"), QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC))));
    }

    // Measures, shares and runs the wait out: the panel is up with the image.
    bool shareImage(const QSizeF &size, qreal scale)
    {
        viewModel.reportMeasuredSize(size, true);
        viewModel.share(window.picture.get(), scale);
        // The image is made asynchronously, and the wait starts only once it exists. If qWaitFor
        // times out first, shareImage returns false.
        if (!QTest::qWaitFor([&] { return delay.isActive(); }))
            return false;
        // Running out exactly shareDelayMilliseconds is what raises the panel.
        delay.advance(ShareSheetViewModel::shareDelayMilliseconds);
        return viewModel.showingShareSheet();
    }

    PictureWindow window;
    QTemporaryDir cache;
    ManualSingleShotTimer delay;
    QList<QUrl> opened;
    bool openerSucceeds = true;
    ShareSheetViewModel viewModel;
};
} // namespace

class TestShareSheetViewModel : public QObject
{
    Q_OBJECT

private slots:
    // The shared image is the measured preview in points times the screen's scale in pixels.
    void imageHasMeasuredSizeTimesScale_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("phone, scale 3") << QSizeF(360, 420) << qreal(3) << QSize(1080, 1260);
        QTest::newRow("desktop, scale 1") << QSizeF(374, 260) << qreal(1) << QSize(374, 260);
        // 359.5 × 2 = 719 and 200.25 × 2 = 400.5, which comes out as 401 pixels.
        QTest::newRow("fractional points") << QSizeF(359.5, 200.25) << qreal(2) << QSize(719, 401);
        QTest::newRow("fractional scale") << QSizeF(200, 100) << qreal(1.5) << QSize(300, 150);
    }
    void imageHasMeasuredSizeTimesScale()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, scale);
        QFETCH(QSize, pixels);
        PictureWindow window;
        ShareImageService service;
        std::optional<ShareImageService::Result> result;
        service.generateImage(
            window.picture.get(), size, scale, [&](ShareImageService::Result r) { result = r; });
        // The callback must not have run yet: the result arrives later, never inside
        // generateImage.
        QVERIFY(!result); // never before generateImage returns
        QTRY_VERIFY(result.has_value());
        // The result holds either a QImage or an error, and get_if gives null for an error.
        const QImage *image = std::get_if<QImage>(&*result);
        QVERIFY(image);
        QCOMPARE(image->size(), pixels);
        QCOMPARE(image->devicePixelRatio(), scale);
        // The picture itself, laid out at the size asked for.
        QCOMPARE(window.picture->size(), size);
        // A red centre pixel shows that the rectangle itself was drawn.
        QCOMPARE(image->pixelColor(pixels.width() / 2, pixels.height() / 2), QColor(Qt::red));
    }

    void nothingToRenderFails_data()
    {
        QTest::addColumn<bool>("inWindow");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("picture in no window") << false << QSizeF(360, 420);
        QTest::newRow("nothing measured") << true << QSizeF(0, 0);
        // 2000 points is wider than the 1200-pixel window, so part of the picture would fall
        // outside it.
        QTest::newRow("not all on screen") << true << QSizeF(2000, 300);
    }
    void nothingToRenderFails()
    {
        QFETCH(bool, inWindow);
        QFETCH(QSizeF, size);
        ShareScreen screen;
        // Clearing the parent item takes the picture out of the window.
        if (!inWindow)
            screen.window.picture->setParentItem(nullptr);
        screen.viewModel.reportMeasuredSize(size, true);
        screen.viewModel.share(screen.window.picture.get(), 2);
        QTRY_VERIFY(screen.viewModel.showingError());
        QCOMPARE(screen.viewModel.errorMessage(),
            ShareImageService::description(ShareImageService::ShareImageError::imageGenerationFailed));
        QVERIFY(!screen.viewModel.isGeneratingImage());
        QVERIFY(!screen.viewModel.showingShareSheet());
        // The button can be tapped again.
        QVERIFY(screen.viewModel.canShare());
    }

    void shareWaitsForMeasuringThenASecond()
    {
        ShareScreen screen;
        // Nothing can be shared until a non-empty size has been reported.
        QVERIFY(!screen.viewModel.canShare());
        screen.viewModel.reportMeasuredSize(QSizeF(360, 420), true);
        QVERIFY(screen.viewModel.canShare());
        // A later report of nothing is no measurement.
        screen.viewModel.reportMeasuredSize(QSizeF(0, 0));
        QCOMPARE(screen.viewModel.cardSize(), QSizeF(360, 420));

        screen.viewModel.share(screen.window.picture.get(), 3);
        QVERIFY(screen.viewModel.isGeneratingImage());
        QVERIFY(!screen.viewModel.canShare());
        // A second tap while the image is made is ignored.
        screen.viewModel.share(screen.window.picture.get(), 3);
        QTRY_VERIFY(screen.delay.isActive());
        QCOMPARE(screen.delay.starts(), 1);
        QCOMPARE(screen.delay.interval(), 1000);

        // Of the 1000 ms wait, 999 leaves the panel down and the last millisecond raises it. The
        // 360 × 420 preview at scale 3 then gives 1080 × 1260 pixels.
        screen.delay.advance(999);
        QVERIFY(!screen.viewModel.showingShareSheet());
        QVERIFY(screen.viewModel.isGeneratingImage());
        screen.delay.advance(1);
        QVERIFY(screen.viewModel.showingShareSheet());
        QVERIFY(!screen.viewModel.isGeneratingImage());
        QCOMPARE(screen.viewModel.imagePixelSize(), QSize(1080, 1260));

        // Closing the panel returns to the share button, ready again.
        screen.viewModel.setShowingShareSheet(false);
        QVERIFY(screen.viewModel.canShare());
    }

    void fileNameFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Trip to Paris"
                               << "Trip to Paris.png";
        // Slashes become dashes.
        QTest::newRow("slashes") << "AC/DC live / 2026"
                                 << "AC-DC live - 2026.png";
        // Replacing the slashes gives "..-..-.config-x", and dropping the leading dots leaves
        // "-..-.config-x".
        QTest::newRow("no way up the tree") << "../../.config/x"
                                            << "-..-.config-x.png";
        // Colon, question mark, angle brackets, double quotes, bar, star and backslash each become
        // a dash, while & is kept.
        QTest::newRow("other systems' forbidden characters") << "Q&A: why? <now> \"yes\" a|b*c\\d"
                                                             << "Q&A- why- -now- -yes- a-b-c-d.png";
        QTest::newRow("line breaks and tabs") << "first\nsecond\tthird"
                                              << "first-second-third.png";
        QTest::newRow("hidden-file dot and trailing dots") << ".secret plan..."
                                                           << "secret plan.png";
        QTest::newRow("emoji kept") << "🎉 Party 🎂"
                                    << "🎉 Party 🎂.png";
        // A title that leaves nothing usable falls back to the default name.
        QTest::newRow("empty") << ""
                               << "Dayspark.png";
        QTest::newRow("only spaces") << "   "
                                     << "Dayspark.png";
        QTest::newRow("only a slash") << "/"
                                      << "Dayspark.png";
        // File names hold at most 255 bytes, the suffix included.
        QTest::newRow("long") << QString(300, u'x') << QString(251, u'x') + ".png";
        QTest::newRow("fits exactly") << QString(251, u'x') << QString(251, u'x') + ".png";
        // A family emoji is one character of 25 bytes: cut between characters, never inside.
        const QString family = QStringLiteral("👨‍👩‍👧‍👦");
        // Ten families make 250 bytes, or 254 with ".png"; an eleventh would reach 279.
        QTest::newRow("long, of many-part characters")
            << family.repeated(120) << family.repeated(10) + ".png";
        // Fifty Thai characters of three code points each: 450 bytes. 27 of them and the suffix fit.
        const QString thai = QStringLiteral("ที่");
        // Each of these characters is 9 bytes. 27 make 243, or 247 with the suffix, while 28 would
        // make 256.
        QTest::newRow("Thai") << thai.repeated(50) << thai.repeated(27) + ".png";
        // The 251-byte cut ends on the space after the x's, and that space is dropped rather than
        // left before ".png".
        QTest::newRow("no trailing space where the cut falls")
            << QString(250, u'x') + QStringLiteral(" yy") << QString(250, u'x') + ".png";
    }
    void fileNameFromTitle()
    {
        QFETCH(QString, title);
        QTEST(ShareSheetViewModel::fileNameForTitle(title), "fileName");
    }

    void saveNeverOverwritesWithoutAsking()
    {
        ShareScreen screen;
        QVERIFY(screen.shareImage(QSizeF(120, 80), 2));
        QTemporaryDir pictures;
        // A file is written first under the suggested name, so the save meets an existing file.
        const QString path = pictures.filePath(screen.viewModel.suggestedFileName());
        {
            QFile existing(path);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("someone else's file");
        }
        auto contents = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        // Saving over it only asks; the old contents stay until confirmOverwrite.
        screen.viewModel.saveImage(QUrl::fromLocalFile(path));
        QVERIFY(screen.viewModel.showingOverwriteConfirmation());
        QCOMPARE(screen.viewModel.overwriteFileName(), QStringLiteral("Trip to Paris.png"));
        QCOMPARE(contents(), QByteArray("someone else's file"));

        screen.viewModel.cancelOverwrite();
        QVERIFY(!screen.viewModel.showingOverwriteConfirmation());
        QCOMPARE(contents(), QByteArray("someone else's file"));
        QVERIFY(screen.viewModel.statusMessage().isEmpty());

        screen.viewModel.saveImage(QUrl::fromLocalFile(path));
        screen.viewModel.confirmOverwrite();
        QVERIFY(!screen.viewModel.showingOverwriteConfirmation());
        // 120 × 80 points at scale 2 give a 240 × 160 file.
        QCOMPARE(QImageReader(path).size(), QSize(240, 160));
        QCOMPARE(screen.viewModel.statusMessage(), QStringLiteral("Saved to Trip to Paris.png"));

        // A new file is written at once.
        const QString fresh = pictures.filePath(QStringLiteral("another.png"));
        screen.viewModel.saveImage(QUrl::fromLocalFile(fresh));
        QVERIFY(!screen.viewModel.showingOverwriteConfirmation());
        QCOMPARE(QImageReader(fresh).size(), QSize(240, 160));
    }

    // A title of many-byte characters still gives a name the file system takes: the picture is saved,
    // and its copy for the viewer is written and opened.
    void aLongThaiTitleSavesAndOpens()
    {
        ShareScreen screen;
        screen.viewModel.setEvent(EventValue(
            sampleEvent(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC), QStringLiteral("ที่").repeated(50),
                QStringLiteral("🗼"), QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC))));
        // At scale 1 both the saved copy and the opened copy are 120 × 80.
        QVERIFY(screen.shareImage(QSizeF(120, 80), 1));
        QTemporaryDir pictures;
        const QString path = pictures.filePath(screen.viewModel.suggestedFileName());
        screen.viewModel.saveImage(QUrl::fromLocalFile(path));
        QVERIFY2(!screen.viewModel.showingError(), qPrintable(screen.viewModel.errorMessage()));
        QCOMPARE(QImageReader(path).size(), QSize(120, 80));

        screen.viewModel.openImage();
        QVERIFY2(!screen.viewModel.showingError(), qPrintable(screen.viewModel.errorMessage()));
        QCOMPARE(screen.opened.size(), 1);
        QCOMPARE(QImageReader(screen.opened.first().toLocalFile()).size(), QSize(120, 80));
    }

    void unwritableFolderBecomesTheErrorAlert()
    {
        ShareScreen screen;
        QVERIFY(screen.shareImage(QSizeF(120, 80), 1));
        QTemporaryDir pictures;
        // The subfolders do not exist, so the write fails and the error alert carries a
        // save-failure message.
        screen.viewModel.saveImage(
            QUrl::fromLocalFile(pictures.filePath(QStringLiteral("missing/folder/a.png"))));
        QVERIFY(screen.viewModel.showingError());
        QVERIFY(screen.viewModel.errorMessage().startsWith(QStringLiteral("The image could not be saved")));
    }

    void copyAndOpen()
    {
        ShareScreen screen;
        QVERIFY(screen.shareImage(QSizeF(120, 80), 2));

        screen.viewModel.copyImage();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(240, 160));
        QCOMPARE(screen.viewModel.statusMessage(), QStringLiteral("Copied to Clipboard"));

        // The viewer gets the picture as a file of the cache folder.
        screen.viewModel.openImage();
        QCOMPARE(screen.opened.size(), 1);
        const QString file = screen.opened.first().toLocalFile();
        QVERIFY(file.startsWith(screen.cache.path()));
        QCOMPARE(QImageReader(file).size(), QSize(240, 160));
        QVERIFY(!screen.viewModel.showingError());

        // A failing opener becomes the error alert.
        screen.openerSucceeds = false;
        screen.viewModel.openImage();
        QVERIFY(screen.viewModel.showingError());
    }
};

// A full GUI application is needed for the windows, the QML rendering and the clipboard.
QTEST_MAIN(TestShareSheetViewModel)
#include "tst_sharesheetviewmodel.moc"
