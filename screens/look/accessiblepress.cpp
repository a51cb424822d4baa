#include "accessiblepress.h"

#include <QAccessible>
#include <QColor>
#include <QMetaObject>
#include <QObject>

namespace {
// The receivers of a signal of any object: QObject keeps the count protected, but a pointer to the
// member taken through a subclass may be called on every QObject.
struct SignalReceivers : QObject
{
    static int of(const QObject *object, const char *signal)
    {
        return (object->*(&SignalReceivers::receivers))(signal);
    }
};

// Qt's accessibility attachment of an item: the `Accessible` of QML, a child of the item.
const QObject *accessibleAttachment(const QObject *item)
{
    for (const QObject *child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

// Qt's own interface of a button, wrapped: everything is Qt's but the role, the state and the press.
class ButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit ButtonAccessible(QAccessibleInterface *qtOwn)
        : m_qt(qtOwn)
    {
    }

    bool isValid() const override { return m_qt->isValid(); }
    QObject *object() const override { return m_qt->object(); }
    QWindow *window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_qt->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_qt->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_qt->indexOfChild(child); }
    QString text(QAccessible::Text type) const override { return m_qt->text(type); }
    void setText(QAccessible::Text type, const QString &text) override { m_qt->setText(type, text); }
    QRect rect() const override { return m_qt->rect(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }

    QAccessible::Role role() const override
    {
        const QAccessible::Role role = m_qt->role();
        if (role == QAccessible::CheckBox && flag("autoExclusive"))
            return QAccessible::RadioButton;
        return role;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = m_qt->state();
        if (object() && !flag("enabled"))
            state.disabled = true;
        if (flag("checkable")) {
            state.checkable = true;
            state.checked = flag("checked");
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return m_qt->interface_cast(type);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (QAccessibleActionInterface *own = m_qt->actionInterface())
            names = own->actionNames();
        if (!names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && !pressHandledInQml()) {
            press();
            return;
        }
        if (QAccessibleActionInterface *own = m_qt->actionInterface())
            own->doAction(name);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (QAccessibleActionInterface *own = m_qt->actionInterface())
            return own->keyBindingsForAction(name);
        return {};
    }

private:
    bool flag(const char *property) const
    {
        const QObject *button = object();
        return button && button->property(property).toBool();
    }

    bool pressHandledInQml() const
    {
        const QObject *attachment = object() ? accessibleAttachment(object()) : nullptr;
        return attachment && SignalReceivers::of(attachment, SIGNAL(pressAction())) > 0;
    }

    // What a release of the pointer on the button does.
    void press()
    {
        QObject *button = object();
        if (!button || !flag("enabled") || !flag("visible"))
            return;
        if (flag("checkable") && !(flag("autoExclusive") && flag("checked"))) {
            QMetaObject::invokeMethod(button, "toggle");
            QMetaObject::invokeMethod(button, "toggled");
        }
        QMetaObject::invokeMethod(button, "clicked");
    }

    // Owned by Qt's cache of interfaces, like this one.
    QAccessibleInterface *m_qt;
};

bool askingQt = false;

// Asked for every object a screen reader or a test comes across. For a button it asks Qt for its own
// interface (which Qt keeps in its cache) and hands out the wrapper instead.
QAccessibleInterface *buttonInterface(const QString &, QObject *object)
{
    if (askingQt || !object || !object->inherits("QQuickAbstractButton"))
        return nullptr;
    askingQt = true;
    QAccessibleInterface *qtOwn = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    return qtOwn ? new ButtonAccessible(qtOwn) : nullptr;
}
} // namespace

namespace AccessiblePress {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(buttonInterface);
}

} // namespace AccessiblePress
