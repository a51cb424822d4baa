#pragma once

#include <QObject>
#include <QString>

class UserDefaults;

// How often the app has asked for a store review, kept in the standard suite so that the count holds
// across launches: after two recorded requests the app never asks again.
class ReviewService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int reviewRequestCount READ reviewRequestCount NOTIFY reviewRequestCountChanged)
    Q_PROPERTY(bool hasRequestedReviewForFirstEvent READ hasRequestedReviewForFirstEvent NOTIFY
            hasRequestedReviewForFirstEventChanged)

public:
    static inline const QString reviewCountKey = QStringLiteral("review_request_count");
    static inline const QString firstEventReviewKey = QStringLiteral("has_requested_review_first_event");
    static constexpr int maxReviewRequests = 2;

    // Loads at once.
    explicit ReviewService(UserDefaults &defaults, QObject *parent = nullptr);

    int reviewRequestCount() const { return m_reviewRequestCount; }
    void setReviewRequestCount(int count);
    bool hasRequestedReviewForFirstEvent() const { return m_hasRequestedReviewForFirstEvent; }
    void setHasRequestedReviewForFirstEvent(bool requested);

    // Absent values read as 0 and false.
    void load();
    void save();
    bool canRequestReview(bool alreadyRequested) const;

signals:
    void reviewRequestCountChanged();
    void hasRequestedReviewForFirstEventChanged();

private:
    int m_reviewRequestCount = 0;
    bool m_hasRequestedReviewForFirstEvent = false;
    UserDefaults &m_defaults;
};
