#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;
class ReviewService;

// When the app asks for a store review, and the way to the store page for writing one.
class ReviewTriggerManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    // The app's page in the store, without the review query.
    static inline const QString storePageAddress
        = QStringLiteral("https://flathub.org/apps/app.dayspark.Countdown");

    static ReviewTriggerManager *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // `openUrl` opens an address in the desktop's browser unless given another.
    explicit ReviewTriggerManager(
        ReviewService &reviewService, UrlOpener openUrl = {}, QObject *parent = nullptr);

    ReviewService &reviewService() const { return m_reviewService; }

    // The address the review page opens at; invalid if it cannot be formed.
    static QUrl reviewPageUrl();

    // Called once after the user's very first event, right after the platform was asked for its review
    // prompt. Records nothing once the first-event review or two requests are on record.
    Q_INVOKABLE void recordFirstEventReview();
    Q_INVOKABLE void openReviewPage();

private:
    ReviewService &m_reviewService;
    UrlOpener m_openUrl;
};
