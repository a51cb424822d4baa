// The floor of the app-level benchmark: the least a Qt Quick program showing 100 ticking texts can
// cost here. One window, 100 texts bound to one clock that ticks on each whole second, drawn with
// the style the app's own controls are drawn over (Basic) and the same frame report as the app.

#include "framereport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 390
    height: 844
    visible: true
    property date now: new Date()

    Timer {
        interval: 1005 - (new Date()).getMilliseconds()
        running: true
        repeat: true
        onTriggered: {
            now = new Date()
            interval = 1005 - now.getMilliseconds()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: texts.height

        Column {
            id: texts
            Repeater {
                model: 100
                delegate: Text {
                    required property int index
                    height: 40
                    text: "Event " + (index + 1) + "  " + Qt.formatTime(now, "hh:mm:ss")
                }
            }
        }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    FrameReport::attachIfAsked(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return app.exec();
}
