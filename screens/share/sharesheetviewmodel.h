#pragma once

#include "cardstyledviewmodel.h"
#include "eventvalue.h"
#include "hapticservice.h"
#include "shareimageservice.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQuickItem;
class SingleShotTimer;

// The share screen: measures the preview, renders the picture on the share button and hands the
// bitmap to our share panel, which saves it to a file the user picks, copies it to the clipboard or
// opens it in the desktop's image viewer. A failed render becomes the "Error" alert.
//
// Saving never replaces a file without asking: a file that exists waits for `confirmOverwrite`.
class ShareSheetViewModel : public CardStyledViewModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(EventValue event READ event WRITE setEvent NOTIFY eventChanged)
    Q_PROPERTY(
        HapticService *hapticService READ hapticService WRITE setHapticService NOTIFY hapticServiceChanged)

    Q_PROPERTY(QSizeF cardSize READ cardSize NOTIFY cardSizeChanged)
    Q_PROPERTY(bool hasMeasuredSize READ hasMeasuredSize NOTIFY cardSizeChanged)
    Q_PROPERTY(bool isGeneratingImage READ isGeneratingImage NOTIFY isGeneratingImageChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY canShareChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(QSize imagePixelSize READ imagePixelSize NOTIFY imageChanged)
    // The last image as a file of the cache folder, for the panel's thumbnail and the viewer.
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY imageChanged)
    Q_PROPERTY(bool showingShareSheet READ showingShareSheet WRITE setShowingShareSheet NOTIFY
            showingShareSheetChanged)
    Q_PROPERTY(bool showingError READ showingError WRITE setShowingError NOTIFY showingErrorChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY showingErrorChanged)

    // Saving.
    Q_PROPERTY(QString suggestedFileName READ suggestedFileName NOTIFY eventChanged)
    Q_PROPERTY(QUrl defaultSaveFolder READ defaultSaveFolder CONSTANT)
    // The suggested name in the default folder.
    Q_PROPERTY(QUrl suggestedFileUrl READ suggestedFileUrl NOTIFY eventChanged)
    Q_PROPERTY(bool showingOverwriteConfirmation READ showingOverwriteConfirmation NOTIFY
            overwriteConfirmationChanged)
    Q_PROPERTY(QString overwriteFileName READ overwriteFileName NOTIFY overwriteConfirmationChanged)
    // What the last panel action did ("Saved to ...", "Copied to Clipboard"); empty when nothing yet.
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)

public:
    // Between a successful render and the share panel.
    static constexpr int shareDelayMilliseconds = 1000;

    explicit ShareSheetViewModel(QObject *parent = nullptr);
    ~ShareSheetViewModel() override;

    EventValue event() const { return m_event; }
    void setEvent(const EventValue &event);
    HapticService *hapticService() const { return m_hapticService; }
    void setHapticService(HapticService *service);

    QSizeF cardSize() const { return m_cardSize; }
    bool hasMeasuredSize() const { return m_hasMeasuredSize; }
    bool isGeneratingImage() const { return m_isGeneratingImage; }
    bool canShare() const { return m_hasMeasuredSize && !m_isGeneratingImage; }
    bool hasImage() const { return !m_image.isNull(); }
    QImage image() const { return m_image; }
    QSize imagePixelSize() const { return m_image.size(); }
    QUrl imageUrl() const { return m_imageUrl; }
    bool showingShareSheet() const { return m_showingShareSheet; }
    void setShowingShareSheet(bool showing);
    bool showingError() const { return m_showingError; }
    void setShowingError(bool showing);
    QString errorMessage() const { return m_errorMessage; }

    QString suggestedFileName() const { return fileNameForTitle(m_event.title()); }
    QUrl defaultSaveFolder() const;
    QUrl suggestedFileUrl() const;
    bool showingOverwriteConfirmation() const { return !m_pendingSavePath.isEmpty(); }
    QString overwriteFileName() const;
    QString statusMessage() const { return m_statusMessage; }

    // A file name for a picture of an event with this title: the title with what no file name may
    // hold (slashes, control characters, the characters other systems forbid) made into dashes, no
    // leading dot, and ".png"; at most 255 bytes in all, cut between whole characters.
    static QString fileNameForTitle(const QString &title);

    // The wait before the share panel; the screen's own unless a test hands in one (not owned).
    void setDelayTimer(SingleShotTimer *timer);
    // What opens a file in the desktop's viewer; QDesktopServices unless a test hands in another.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_urlOpener = std::move(opener); }
    // Where the rendered picture is kept for the viewer; the app's cache folder unless set.
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }

    // The measuring layer's size: the first report arrives from the screen 0.05 s after it showed;
    // later ones count only when they are not empty.
    Q_INVOKABLE void reportMeasuredSize(const QSizeF &size, bool first = false);
    // The share button: renders `picture` at the measured size and the window's scale.
    Q_INVOKABLE void share(QQuickItem *picture, qreal scale);
    // The close button and the alert's "OK": a light haptic.
    Q_INVOKABLE void lightImpact();

    // The panel's actions.
    // Writes the image to `file`; a file that exists is replaced only after `confirmOverwrite`.
    Q_INVOKABLE void saveImage(const QUrl &file);
    Q_INVOKABLE void confirmOverwrite();
    Q_INVOKABLE void cancelOverwrite();
    Q_INVOKABLE void copyImage();
    Q_INVOKABLE void openImage();

signals:
    void eventChanged();
    void hapticServiceChanged();
    void cardSizeChanged();
    void isGeneratingImageChanged();
    void canShareChanged();
    void imageChanged();
    void showingShareSheetChanged();
    void showingErrorChanged();
    void overwriteConfirmationChanged();
    void statusMessageChanged();

private:
    void setGenerating(bool generating);
    void finishGenerating(const ShareImageService::Result &result);
    void presentImage();
    bool writeImage(const QString &path);
    void fail(const QString &message);
    void setStatusMessage(const QString &message);
    QString cacheFolder() const;

    ShareImageService m_shareService;
    EventValue m_event;
    QPointer<HapticService> m_hapticService;
    SingleShotTimer *m_delayTimer = nullptr;
    QMetaObject::Connection m_delayConnection;
    std::function<bool(const QUrl &)> m_urlOpener;
    QString m_cacheFolder;

    QSizeF m_cardSize;
    bool m_hasMeasuredSize = false;
    bool m_isGeneratingImage = false;
    QImage m_pendingImage;
    QImage m_image;
    QUrl m_imageUrl;
    bool m_showingShareSheet = false;
    bool m_showingError = false;
    QString m_errorMessage;
    QString m_pendingSavePath;
    QString m_statusMessage;
};
