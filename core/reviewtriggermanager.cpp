/*
 * Decides whether a first-event review request is recorded, and opens the store's review page.
 * Recording goes through the shared ReviewService: it checks canRequestReview, updates both values
 * and saves them. Opening builds the URL from storePageAddress and passes it to the injected
 * opener, which defaults to the desktop service.
 */
#include "reviewtriggermanager.h"

#include "qmlinstance.h"
#include "reviewservice.h"

#include <QDesktopServices>
#include <QUrlQuery>

ReviewTriggerManager *ReviewTriggerManager::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    // Returns the instance main() stored through QmlInstance rather than building a new one.
    return QmlInstance<ReviewTriggerManager>::create(qmlEngine, jsEngine);
}

ReviewTriggerManager::ReviewTriggerManager(ReviewService &reviewService, UrlOpener openUrl, QObject *parent)
    : QObject(parent)
    , m_reviewService(reviewService)
    , m_openUrl(openUrl ? std::move(openUrl)
                        : UrlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); }))
{
}

QUrl ReviewTriggerManager::reviewPageUrl()
{
    // Strict parsing makes a malformed address invalid instead of quietly corrected.
    QUrl url(storePageAddress, QUrl::StrictMode);
    if (!url.isValid())
        return {};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("action"), QStringLiteral("write-review"));
    // setQuery replaces any query the address already had, so the result ends in
    // ?action=write-review.
    url.setQuery(query);
    return url;
}

void ReviewTriggerManager::recordFirstEventReview()
{
    // The first-event flag is passed as alreadyRequested, so this records at most once and never
    // past the request limit.
    if (!m_reviewService.canRequestReview(m_reviewService.hasRequestedReviewForFirstEvent()))
        return;
    m_reviewService.setHasRequestedReviewForFirstEvent(true);
    m_reviewService.setReviewRequestCount(m_reviewService.reviewRequestCount() + 1);
    // Saved only after both setters have run, so the flag and the count reach the store together.
    m_reviewService.save();
}

void ReviewTriggerManager::openReviewPage()
{
    const QUrl url = reviewPageUrl();
    if (!url.isValid())
        return;
    m_openUrl(url);
}
