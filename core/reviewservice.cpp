/*
 * Keeps the review-request count and the first-event flag in memory as QML properties and copies
 * them to and from the defaults store. The constructor loads them at once. Setters change only
 * memory and emit only on a real change, so a caller must call save to persist them, as the review
 * trigger manager does after recording a request.
 */
#include "reviewservice.h"

#include "userdefaults.h"

#include <algorithm>
#include <limits>

ReviewService::ReviewService(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    load();
}

void ReviewService::setReviewRequestCount(int count)
{
    if (m_reviewRequestCount == count)
        return;
    m_reviewRequestCount = count;
    emit reviewRequestCountChanged();
}

void ReviewService::setHasRequestedReviewForFirstEvent(bool requested)
{
    if (m_hasRequestedReviewForFirstEvent == requested)
        return;
    m_hasRequestedReviewForFirstEvent = requested;
    emit hasRequestedReviewForFirstEventChanged();
}

void ReviewService::load()
{
    // A count edited beyond int range still means "asked enough".
    const qint64 stored = m_defaults.integerValue(reviewCountKey);
    // Example: a stored 5000000000 becomes INT_MAX, which still blocks any further requests.
    setReviewRequestCount(
        int(std::clamp<qint64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    setHasRequestedReviewForFirstEvent(m_defaults.boolValue(firstEventReviewKey));
}

void ReviewService::save()
{
    // Writes both values on every call, whether or not they changed.
    m_defaults.setInteger(reviewCountKey, m_reviewRequestCount);
    m_defaults.setBool(firstEventReviewKey, m_hasRequestedReviewForFirstEvent);
}

bool ReviewService::canRequestReview(bool alreadyRequested) const
{
    // With maxReviewRequests at 2: a count of 1 with nothing already requested gives true; a count
    // of 2, or any count with alreadyRequested set, gives false.
    return m_reviewRequestCount < maxReviewRequests && !alreadyRequested;
}
