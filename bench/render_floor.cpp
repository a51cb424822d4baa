// The least a Qt Quick program on the software renderer does to put one text into a PNG: the floor
// of `Dialface --render`.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 170; height: 170; visible: true\n"
                      "Text { anchors.centerIn: parent; text: \"2 Hours left\"; font.pixelSize: 22 } }",
        QUrl());
    auto *window = qobject_cast<QQuickWindow *>(component.create());
    if (!window)
        return 1;
    int result = 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            result = window->grabWindow().save(file, "PNG") ? 0 : 1;
            QCoreApplication::exit(result);
        },
        Qt::SingleShotConnection);
    QGuiApplication::exec();
    delete window;
    return result;
}
