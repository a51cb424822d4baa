/*
 * Drives the share screen. reportMeasuredSize records the card's size, share hands the picture to
 * the ShareImageService, and the result comes back through finishGenerating, which either waits on
 * the delay timer before presentImage or raises the error alert. presentImage moves the pending
 * bitmap into m_image, writes a copy to the cache folder for the viewer and opens the panel;
 * saveImage, copyImage and openImage then act on m_image. canShare depends on both the measured
 * size and the generating flag, so the methods that change either one compare it before and after
 * and emit canShareChanged only on a real change.
 */
#include "sharesheetviewmodel.h"

#include "userfolders.h"

#include "hapticservice.h"
#include "singleshottimer.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

namespace {
// Characters no file name should hold here or on the file systems a picture is copied to.
bool isForbidden(QChar c)
{
    // U+2028 and U+2029 fall in the separator categories, not Other_Control, so they are named
    // apart from the category test.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    return forbidden.contains(c) || c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// File systems here hold names of at most 255 bytes (NAME_MAX), whatever the characters: a Thai or
// emoji title is three or four bytes a code point.
constexpr qsizetype maximumNameBytes = 255;
} // namespace

ShareSheetViewModel::ShareSheetViewModel(QObject *parent)
    : CardStyledViewModel(parent)
    , m_urlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // The default timer is a child of this object; setDelayTimer also wires its timeout to
    // presentImage.
    setDelayTimer(new EventLoopSingleShotTimer(this));
}

ShareSheetViewModel::~ShareSheetViewModel() = default;

void ShareSheetViewModel::setEvent(const EventValue &event)
{
    // The equality check keeps eventChanged, which also refreshes the suggested file name and URL,
    // from firing on a no-op.
    if (event == m_event)
        return;
    m_event = event;
    emit eventChanged();
}

void ShareSheetViewModel::setHapticService(HapticService *service)
{
    if (service == m_hapticService)
        return;
    m_hapticService = service;
    emit hapticServiceChanged();
}

void ShareSheetViewModel::setShowingShareSheet(bool showing)
{
    if (showing == m_showingShareSheet)
        return;
    m_showingShareSheet = showing;
    emit showingShareSheetChanged();
}

void ShareSheetViewModel::setShowingError(bool showing)
{
    if (showing == m_showingError)
        return;
    m_showingError = showing;
    emit showingErrorChanged();
}

QUrl ShareSheetViewModel::defaultSaveFolder() const
{
    return UserFolders::startFolder(QStandardPaths::PicturesLocation);
}

QUrl ShareSheetViewModel::suggestedFileUrl() const
{
    return QUrl::fromLocalFile(QDir(defaultSaveFolder().toLocalFile()).filePath(suggestedFileName()));
}

QString ShareSheetViewModel::overwriteFileName() const
{
    // Empty while nothing awaits confirmation, since the file name of an empty path is empty.
    return QFileInfo(m_pendingSavePath).fileName();
}

QString ShareSheetViewModel::fileNameForTitle(const QString &title)
{
    static const QString suffix = QStringLiteral(".png");
    QString cleaned;
    // Walked by grapheme so a forbidden code point turns its whole cluster into one dash, and a
    // letter with a combining mark stays whole: "a/b" gives "a-b".
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, title);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const QString grapheme = title.mid(start, end - start);
        start = end;
        bool forbidden = false;
        for (QChar c : grapheme)
            forbidden = forbidden || isForbidden(c);
        cleaned += forbidden ? QStringLiteral("-") : grapheme;
    }
    // simplified trims both ends and collapses runs of whitespace to one space, so a title of only
    // spaces becomes empty and falls to the default name below.
    cleaned = cleaned.simplified();
    // A leading dot hides the file.
    while (cleaned.startsWith(u'.') || cleaned.startsWith(u' '))
        cleaned.remove(0, 1);

    // Whole characters only, never half of one, as many as fit beside the suffix.
    const qsizetype room = maximumNameBytes - QFile::encodeName(suffix).size();
    QString name;
    qsizetype bytes = 0;
    QTextBoundaryFinder cut(QTextBoundaryFinder::Grapheme, cleaned);
    start = 0;
    // Bytes are counted in the encoding QFile uses for names, against 255 - 4 = 251: 63 four-byte
    // emoji make 252, so the loop stops after 62 (248 bytes).
    for (qsizetype end = cut.toNextBoundary(); end != -1; end = cut.toNextBoundary()) {
        const QString grapheme = cleaned.mid(start, end - start);
        start = end;
        bytes += QFile::encodeName(grapheme).size();
        if (bytes > room)
            break;
        name += grapheme;
    }
    // Trailing dots and spaces vanish on some file systems.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    // A title that was a single forbidden character leaves just a dash and gets the default name
    // like an empty one.
    if (name.isEmpty() || name == QLatin1String("-"))
        name = QStringLiteral("Dayspark");
    return name + suffix;
}

void ShareSheetViewModel::setDelayTimer(SingleShotTimer *timer)
{
    // The previous timer's connection is cut first so only the current timer calls presentImage;
    // the old timer is not deleted here.
    disconnect(m_delayConnection);
    m_delayTimer = timer;
    if (timer)
        m_delayConnection
            = connect(timer, &SingleShotTimer::timeout, this, &ShareSheetViewModel::presentImage);
}

void ShareSheetViewModel::reportMeasuredSize(const QSizeF &size, bool first)
{
    // The first report counts even when empty and marks the size measured; an empty later report
    // is dropped and the last good size stays.
    if (!first && size.isEmpty())
        return;
    const bool wasUsable = canShare();
    m_cardSize = size;
    m_hasMeasuredSize = true;
    emit cardSizeChanged();
    if (canShare() != wasUsable)
        emit canShareChanged();
}

void ShareSheetViewModel::share(QQuickItem *picture, qreal scale)
{
    // A press while rendering starts no second render; it only plays the success haptic.
    if (m_isGeneratingImage) {
        if (m_hapticService)
            m_hapticService->notifySuccess();
        return;
    }
    // The flag is set before the render so canShare stays false until presentImage or a failure
    // clears it.
    setGenerating(true);
    m_shareService.generateImage(picture, m_cardSize, scale,
        [self = QPointer<ShareSheetViewModel>(this)](const ShareImageService::Result &result) {
            if (self)
                self->finishGenerating(result);
        });
}

void ShareSheetViewModel::lightImpact()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
}

void ShareSheetViewModel::finishGenerating(const ShareImageService::Result &result)
{
    // On success the bitmap waits in m_pendingImage for shareDelayMilliseconds with the generating
    // flag still set; without a timer it is presented at once. On failure the flag drops now and
    // the generic description becomes the alert text.
    if (const QImage *image = std::get_if<QImage>(&result)) {
        m_pendingImage = *image;
        if (m_delayTimer)
            m_delayTimer->start(shareDelayMilliseconds);
        else
            presentImage();
    } else {
        setGenerating(false);
        fail(ShareImageService::description(std::get<ShareImageService::ShareImageError>(result)));
    }
    // The haptic plays after a failed render as well as a successful one.
    if (m_hapticService)
        m_hapticService->notifySuccess();
}

void ShareSheetViewModel::presentImage()
{
    // The pending image is cleared once moved, so writeImage below uses m_image.
    m_image = m_pendingImage;
    m_pendingImage = {};
    // The copy for the viewer and the panel's thumbnail; without it the panel still saves and copies.
    const QString path = QDir(cacheFolder()).filePath(suggestedFileName());
    // A failed folder creation or write leaves m_imageUrl empty, which openImage reports as an
    // error; imageChanged comes after the URL is set so listeners see both.
    m_imageUrl = QDir().mkpath(cacheFolder()) && writeImage(path) ? QUrl::fromLocalFile(path) : QUrl();
    emit imageChanged();
    setGenerating(false);
    setStatusMessage({});
    setShowingShareSheet(true);
}

void ShareSheetViewModel::saveImage(const QUrl &file)
{
    const QString path = file.toLocalFile();
    if (m_image.isNull() || path.isEmpty())
        return;
    // Nothing is written yet: the path waits and showingOverwriteConfirmation turns true.
    if (QFileInfo::exists(path)) {
        m_pendingSavePath = path;
        emit overwriteConfirmationChanged();
        return;
    }
    if (writeImage(path))
        setStatusMessage(tr("Saved to %1").arg(QFileInfo(path).fileName()));
    else
        fail(tr("The image could not be saved to %1.").arg(QDir::toNativeSeparators(path)));
}

void ShareSheetViewModel::confirmOverwrite()
{
    // Copied before clearing so the confirmation closes before the write and a second confirm
    // finds nothing to do.
    const QString path = m_pendingSavePath;
    if (path.isEmpty())
        return;
    m_pendingSavePath.clear();
    emit overwriteConfirmationChanged();
    if (writeImage(path))
        setStatusMessage(tr("Saved to %1").arg(QFileInfo(path).fileName()));
    else
        fail(tr("The image could not be saved to %1.").arg(QDir::toNativeSeparators(path)));
}

void ShareSheetViewModel::cancelOverwrite()
{
    if (m_pendingSavePath.isEmpty())
        return;
    m_pendingSavePath.clear();
    emit overwriteConfirmationChanged();
}

void ShareSheetViewModel::copyImage()
{
    if (m_image.isNull())
        return;
    // The status appears only when a clipboard exists.
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->setImage(m_image);
        setStatusMessage(tr("Copied to Clipboard"));
    }
}

void ShareSheetViewModel::openImage()
{
    if (m_image.isNull())
        return;
    // A picture without a cache file counts as a failure to open, as does the opener returning
    // false.
    if (m_imageUrl.isEmpty() || !m_urlOpener(m_imageUrl))
        fail(tr("The image could not be opened."));
}

void ShareSheetViewModel::setGenerating(bool generating)
{
    if (generating == m_isGeneratingImage)
        return;
    const bool wasUsable = canShare();
    m_isGeneratingImage = generating;
    emit isGeneratingImageChanged();
    if (canShare() != wasUsable)
        emit canShareChanged();
}

bool ShareSheetViewModel::writeImage(const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The pixel size is the picture: no density note that would make viewers scale it down.
    QImage image = m_image.isNull() ? m_pendingImage : m_image;
    image.setDevicePixelRatio(1);
    // cancelWriting drops the partial temporary file so nothing reaches the target.
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ShareSheetViewModel::fail(const QString &message)
{
    // Always emits, so the same error raised twice shows the alert again.
    m_errorMessage = message;
    m_showingError = true;
    emit showingErrorChanged();
}

void ShareSheetViewModel::setStatusMessage(const QString &message)
{
    if (message == m_statusMessage)
        return;
    m_statusMessage = message;
    emit statusMessageChanged();
}

QString ShareSheetViewModel::cacheFolder() const
{
    // A folder set by setCacheFolder wins; otherwise a "shared" subfolder of the app's writable
    // cache location.
    if (!m_cacheFolder.isEmpty())
        return m_cacheFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("shared"));
}
