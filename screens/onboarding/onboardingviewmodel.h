#pragma once

#include "appstatemanager.h"
#include "hapticservice.h"
#include "notificationservice.h"
#include "onboardingpage.h"
#include "userpreferences.h"

#include <QAbstractListModel>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The onboarding: six pages, which of them have come on screen, the token that restarts the current
// page's clip, and the finishing step that hands over to the event list.
class OnboardingViewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    // Set by the screen: finishing stores the flag in its preferences and hands over through it.
    Q_PROPERTY(AppStateManager *appStateManager READ appStateManager WRITE setAppStateManager NOTIFY
            appStateManagerChanged)
    Q_PROPERTY(
        HapticService *hapticService READ hapticService WRITE setHapticService NOTIFY hapticServiceChanged)
    Q_PROPERTY(NotificationService *notificationService READ notificationService WRITE setNotificationService
            NOTIFY notificationServiceChanged)

    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int restartToken READ restartToken NOTIFY restartTokenChanged)
    Q_PROPERTY(QList<int> visitedPages READ visitedPageList NOTIFY visitedPagesChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY currentPageChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY currentPageChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, VideoNameRole, ShowsNotificationSectionRole, IsLastPageRole };
    // How a page's dot is drawn.
    enum class Dot { Current, Visited, Unvisited };
    Q_ENUM(Dot)

    explicit OnboardingViewModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    AppStateManager *appStateManager() const { return m_appStateManager; }
    void setAppStateManager(AppStateManager *manager);
    HapticService *hapticService() const { return m_hapticService; }
    void setHapticService(HapticService *service);
    NotificationService *notificationService() const { return m_notificationService; }
    void setNotificationService(NotificationService *service);

    int count() const { return int(m_pages.size()); }
    int currentPage() const { return m_currentPage; }
    // Out-of-range pages are ignored. Every change moves the restart token on.
    void setCurrentPage(int page);
    int restartToken() const { return m_restartToken; }
    QSet<int> visitedPages() const { return m_visitedPages; }
    QList<int> visitedPageList() const;
    QString caption() const;
    bool isLastPage() const { return m_currentPage + 1 == count(); }

    Q_INVOKABLE Dot dot(int page) const;
    // A page came on screen: it counts as visited, and the permission flags are read again.
    Q_INVOKABLE void pageAppeared(int page);
    // The continue button: the next page, or on the last page the end of the onboarding.
    Q_INVOKABLE void continueTapped();
    Q_INVOKABLE void requestNotifications();
    Q_INVOKABLE void openNotificationSettings();

    // The clip of a page, a resource of the app, in the language of `locale`'s translations where
    // the app has clips in it and in English otherwise; empty, with a console line, when there is
    // none.
    static QUrl videoUrl(
        const QString &videoName, const QString &videoExtension, const QLocale &locale = QLocale());
    // The clip's first frame, shown while it loads or when it cannot play.
    static QUrl stillUrl(const QString &videoName, const QLocale &locale = QLocale());
    // The resource folder of the clips in the first of `locale`'s languages that has clips of its own,
    // the English clips' folder for a locale with none (the C locale too).
    static QString clipFolder(const QLocale &locale = QLocale());

signals:
    void appStateManagerChanged();
    void hapticServiceChanged();
    void notificationServiceChanged();
    void currentPageChanged();
    void restartTokenChanged();
    void visitedPagesChanged();
    // The onboarding is done: the screen animates the hand-over.
    void finished();

private:
    void finish();

    QList<OnboardingPage> m_pages;
    QPointer<AppStateManager> m_appStateManager;
    QPointer<HapticService> m_hapticService;
    QPointer<NotificationService> m_notificationService;
    int m_currentPage = 0;
    int m_restartToken = 0;
    QSet<int> m_visitedPages;
};
