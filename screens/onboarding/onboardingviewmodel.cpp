/*
 * Serves the onboarding pages to QML as a flat list model and tracks the current page, the set of
 * pages already shown, and a restart token that goes up on each real page change so a clip player
 * can tell a new page from a repeat. The services are guarded pointers set from QML, and each
 * action checks them for null, skipping the haptic, permission or hand-over step when one is
 * missing. Finishing stores the completed flag, asks the state manager to complete the onboarding,
 * then emits finished. Clip and still URLs come from a resource folder for the user's language,
 * with the English folder as fallback.
 */
#include "onboardingviewmodel.h"

#include "console.h"
#include "notificationpermissionservice.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

OnboardingViewModel::OnboardingViewModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_pages(OnboardingPage::pages())
{
}

// A flat list: a valid parent means a child level, which has no rows.
int OnboardingViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant OnboardingViewModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects invalid, out-of-range and child indexes, so the at() below stays within
    // the page list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const OnboardingPage &page = m_pages.at(index.row());
    switch (role) {
    // DisplayRole shares the title, so a view that uses no role names still shows text.
    case Qt::DisplayRole:
    case TitleRole:
        return page.title();
    case VideoNameRole:
        return page.videoName;
    case ShowsNotificationSectionRole:
        return page.showsNotificationSection();
    // Worked out from the row, not from the current page: with 6 pages only row 5 reports true.
    case IsLastPageRole:
        return index.row() + 1 == count();
    }
    return {};
}

QHash<int, QByteArray> OnboardingViewModel::roleNames() const
{
    return {
        { TitleRole, "title" },
        { VideoNameRole, "videoName" },
        { ShowsNotificationSectionRole, "showsNotificationSection" },
        { IsLastPageRole, "isLastPage" },
    };
}

void OnboardingViewModel::setAppStateManager(AppStateManager *manager)
{
    // Emits only on a real change, so assigning the same object again does not notify bindings.
    if (manager == m_appStateManager)
        return;
    m_appStateManager = manager;
    emit appStateManagerChanged();
}

void OnboardingViewModel::setHapticService(HapticService *service)
{
    if (service == m_hapticService)
        return;
    m_hapticService = service;
    emit hapticServiceChanged();
}

void OnboardingViewModel::setNotificationService(NotificationService *service)
{
    if (service == m_notificationService)
        return;
    m_notificationService = service;
    emit notificationServiceChanged();
}

void OnboardingViewModel::setCurrentPage(int page)
{
    // Setting the current page again, or a page outside 0..count()-1, changes nothing, the token
    // included, so the clip restarts only on a real move.
    if (page == m_currentPage || page < 0 || page >= count())
        return;
    m_currentPage = page;
    // The token goes up before either signal, so a handler of currentPageChanged already reads the
    // new token; for example, a move from page 2 to page 3 takes the token from n to n+1.
    ++m_restartToken;
    emit currentPageChanged();
    emit restartTokenChanged();
}

QList<int> OnboardingViewModel::visitedPageList() const
{
    // A QSet has no order, so the list is sorted for QML: {3, 0, 1} becomes [0, 1, 3].
    QList<int> list(m_visitedPages.begin(), m_visitedPages.end());
    std::sort(list.begin(), list.end());
    return list;
}

QString OnboardingViewModel::caption() const
{
    // The caption counts from 1: on page index 0 of 6 it reads "1 of 6".
    return tr("%1 of %2").arg(m_currentPage + 1).arg(count());
}

OnboardingViewModel::Dot OnboardingViewModel::dot(int page) const
{
    // Current is checked before visited because the page on screen is normally in the visited set
    // too.
    if (page == m_currentPage)
        return Dot::Current;
    return m_visitedPages.contains(page) ? Dot::Visited : Dot::Unvisited;
}

void OnboardingViewModel::pageAppeared(int page)
{
    if (page < 0 || page >= count())
        return;
    // visitedPagesChanged fires only the first time a page is seen.
    if (!m_visitedPages.contains(page)) {
        m_visitedPages.insert(page);
        emit visitedPagesChanged();
    }
    // The permission status is read again on every appearance, not only the first.
    if (m_notificationService)
        m_notificationService->permissionService()->checkPermissionStatus();
}

void OnboardingViewModel::continueTapped()
{
    // The haptic is picked before the page moves, so on the last page the success pattern marks
    // finishing rather than a step.
    if (m_hapticService) {
        if (isLastPage())
            m_hapticService->notifySuccess();
        else
            m_hapticService->lightImpact();
    }
    // count() - 1 is the last index: with 6 pages, pages 0 to 4 advance and page 5 finishes.
    if (m_currentPage < count() - 1)
        setCurrentPage(m_currentPage + 1);
    else
        finish();
}

void OnboardingViewModel::finish()
{
    // With no state manager nothing happens at all: no flag, no hand-over and no finished signal.
    if (!m_appStateManager)
        return;
    // Missing preferences skip only the flag; the hand-over and the signal still follow.
    if (UserPreferences *preferences = m_appStateManager->userPreferences())
        preferences->setHasCompletedOnboarding(true);
    m_appStateManager->completeOnboarding();
    emit finished();
}

void OnboardingViewModel::requestNotifications()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    if (m_notificationService)
        m_notificationService->permissionService()->requestPermission();
}

void OnboardingViewModel::openNotificationSettings()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    if (m_notificationService)
        m_notificationService->permissionService()->openSettings();
}

QString OnboardingViewModel::clipFolder(const QLocale &locale)
{
    const QString english = QStringLiteral(":/qt/qml/Dayspark/Screens/onboarding/clips/");
    // The languages in the order the translations try them, so that the clips speak the language the
    // screen around them does; English clips need no folder of their own.
    const QStringList languages = locale.uiLanguages();
    for (const QString &name : languages) {
        // Keeps only the language part, lowercased: "pt-BR", "pt_BR" and "PT" all become "pt".
        const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        // Reaching English ends the search: with English preferred over German, the English clips
        // are used even if a German folder exists.
        if (language == QLatin1String("en"))
            break;
        // Empty names and the C locale's "c" are skipped rather than looked up as folders.
        if (language.isEmpty() || language == QLatin1String("c"))
            continue;
        const QString folder = english + language + u'/';
        // Only a language with its own folder is taken; any other falls through to the next
        // preferred language.
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return english;
}

namespace {
// The clip's file in the folder of the locale's language, or the English one where that language
// lacks it; empty when neither exists.
QString clipFile(const QString &fileName, const QLocale &locale)
{
    // clipFolder(QLocale::c()) always yields the English folder, because "c" is skipped; a clip
    // missing from a language folder is therefore taken from English, and for an English locale
    // the same folder is simply checked twice.
    for (const QString &folder :
        { OnboardingViewModel::clipFolder(locale), OnboardingViewModel::clipFolder(QLocale::c()) }) {
        if (QFile::exists(folder + fileName))
            return folder + fileName;
    }
    return {};
}
} // namespace

QUrl OnboardingViewModel::videoUrl(
    const QString &videoName, const QString &videoExtension, const QLocale &locale)
{
    const QString path = clipFile(videoName + u'.' + videoExtension, locale);
    if (path.isEmpty()) {
        console(QStringLiteral("❌ Video file not found: ") + videoName + u'.' + videoExtension);
        return {};
    }
    // The resource path begins with ":", so prefixing "qrc" gives a "qrc:/..." URL that QML can
    // load.
    return QUrl(QStringLiteral("qrc") + path);
}

QUrl OnboardingViewModel::stillUrl(const QString &videoName, const QLocale &locale)
{
    const QString path = clipFile(videoName + QStringLiteral(".png"), locale);
    // A missing still yields an empty URL without a console line, unlike a missing clip.
    return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + path);
}
