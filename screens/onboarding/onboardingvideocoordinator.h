#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The rules of one onboarding clip's player: what an update of the page's state does to it. One per
// page's player; a fresh or reset one has seen no token, so its first active update plays from the
// start.
class OnboardingVideoCoordinator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lastRestartToken READ lastRestartToken NOTIFY lastRestartTokenChanged)

public:
    enum class Step { Nothing, Play, RestartAndPlay, Pause };
    Q_ENUM(Step)

    using QObject::QObject;

    int lastRestartToken() const { return m_lastRestartToken; }

    // Active with a token already seen: keeps a playing clip going, or plays it. Active with a new
    // token: back to the start and play. Not active: pause.
    Q_INVOKABLE Step update(bool isActive, int restartToken, bool isPlaying);
    // The page left the screen: as with a fresh player, its next active update plays from the start.
    Q_INVOKABLE void reset();

    // The clip, a resource of the app: empty, with a console line, when there is none.
    Q_INVOKABLE QUrl videoUrl(const QString &videoName, const QString &videoExtension) const;
    // Its first frame, shown until it plays and instead of it when it cannot play.
    Q_INVOKABLE QUrl stillUrl(const QString &videoName) const;

signals:
    void lastRestartTokenChanged();

private:
    int m_lastRestartToken = -1;
};
