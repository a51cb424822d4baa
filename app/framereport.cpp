#include "framereport.h"

#include <QDateTime>
#include <QMetaMethod>
#include <QQuickWindow>

#include <cstdio>

namespace {
void report(const char *what)
{
    std::printf("%s %lld\n", what, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
}
} // namespace

void FrameReport::attachIfAsked(QQuickWindow *window)
{
    if (!window || qEnvironmentVariableIsEmpty(environmentVariable))
        return;
    // frameSwapped comes on the render thread where there is one: write from there.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { report("frame"); }, Qt::DirectConnection);

    // The launch state is found by its class name: this library knows nothing of the app's core.
    auto *reporter = new FrameReport(window);
    const QMetaMethod slot
        = reporter->metaObject()->method(reporter->metaObject()->indexOfSlot("reportState()"));
    for (QObject *object : window->findChildren<QObject *>()) {
        if (qstrcmp(object->metaObject()->className(), "AppStateManager") != 0)
            continue;
        const int signal = object->metaObject()->indexOfSignal("currentStateChanged()");
        if (signal >= 0)
            QObject::connect(object, object->metaObject()->method(signal), reporter, slot);
    }
}

void FrameReport::reportState()
{
    report("state");
}
