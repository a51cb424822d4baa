#pragma once

#include <QJSEngine>
#include <QtGlobal>

class QQmlEngine;

// The one object of type T that main() built, handed to QML by T's singleton create(). QML must never
// own it: the object outlives every engine that uses it.
template <typename T> class QmlInstance
{
public:
    static void set(T *instance) { slot() = instance; }

    static T *create(QQmlEngine *, QJSEngine *)
    {
        T *instance = slot();
        Q_ASSERT_X(instance, "QmlInstance", "QML asked for a singleton before main() provided it");
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    }

private:
    static T *&slot()
    {
        static T *instance = nullptr;
        return instance;
    }
};
