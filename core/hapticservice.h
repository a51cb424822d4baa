#pragma once

#include "feedbackgenerator.h"
#include "hapticserviceprotocol.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class HapticOutput;
class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The feedback generators and the user's choice to have haptics at all, kept in the standard suite.
// Callers check `isEnabled` right before they trigger a generator; the shortcuts below do that for them.
class HapticService : public QObject, public HapticServiceProtocol
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)

public:
    static inline const QString hapticsEnabledKey = QStringLiteral("hapticsEnabled");

    static HapticService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Reads the choice (anything but a stored bool means on), writes it back and readies the generators,
    // which give their feedback to `output` when there is one (a phone's feedback daemon).
    explicit HapticService(UserDefaults &defaults, HapticOutput *output = nullptr, QObject *parent = nullptr);

    // The suite the switch is kept in.
    UserDefaults &defaults() const { return m_defaults; }

    bool isEnabled() const override { return m_isEnabled; }
    // Written on every call.
    void setEnabled(bool enabled);

    FeedbackGenerator &lightImpactGenerator() { return m_lightImpactGenerator; }
    FeedbackGenerator &mediumImpactGenerator() { return m_mediumImpactGenerator; }
    FeedbackGenerator &heavyImpactGenerator() { return m_heavyImpactGenerator; }
    FeedbackGenerator &notificationGenerator() { return m_notificationGenerator; }

    // Each gives its feedback only while haptics are on.
    Q_INVOKABLE void lightImpact();
    Q_INVOKABLE void mediumImpact();
    Q_INVOKABLE void heavyImpact();
    Q_INVOKABLE void notifySuccess();
    Q_INVOKABLE void notifyWarning();
    Q_INVOKABLE void notifyError();

signals:
    void isEnabledChanged();

private:
    bool m_isEnabled = true;
    FeedbackGenerator m_lightImpactGenerator;
    FeedbackGenerator m_mediumImpactGenerator;
    FeedbackGenerator m_heavyImpactGenerator;
    FeedbackGenerator m_notificationGenerator;
    UserDefaults &m_defaults;
};
