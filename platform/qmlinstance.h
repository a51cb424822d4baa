#pragma once

#include <QJSEngine>
#include <QtGlobal>

#include <type_traits>

class QQmlEngine;

// The one object of type T that main() built, handed to QML by T's singleton create(). QML must never
// own it: the object outlives every engine that uses it.
template <typename T> class QmlInstance
{
public:
    static void set(T *instance) { slot() = instance; }

    static T *create(QQmlEngine *, QJSEngine *)
    {
        // QML prefers a default constructor over create(): such a type would get a second instance
        // of its own, over the user's real files.
        static_assert(!std::is_default_constructible_v<T>,
            "a singleton handed out by main() must not be default-constructible");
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
