#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QQuickWindow;

// `Countdown --self-test`: compiles every QML file of the app, waits for the window's first frame and
// reports whether anything went wrong on the way (any QML error or warning counts).
class SelfTest : public QObject
{
    Q_OBJECT

public:
    explicit SelfTest(QObject *parent = nullptr);
    ~SelfTest() override;

    // Call before loading anything, so that every message is seen.
    void install();
    // Compiles the QML files under the resource folder; false when one does not compile.
    bool compileAll(QQmlEngine &engine, const QString &resourceFolder);
    // Quits the application with 0 after the first frame if all went well, else with 1.
    void finishAfterFirstFrame(QQuickWindow *window);

private:
    void finish();

    int m_failures = 0;
};
