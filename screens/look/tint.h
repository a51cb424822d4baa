#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colour a screen asks a control to draw in where the role alone does not say it: a red
// "Replace", a spinner in white on a coloured button, the fill of an event's own button. Attached as
// `Tint.color`; the app's control style reads it, and leaves its own colour where it is unset.
class TintAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    Q_PROPERTY(bool isSet READ isSet NOTIFY colorChanged)
    QML_ANONYMOUS

public:
    using QObject::QObject;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void resetColor();
    bool isSet() const { return m_color.isValid(); }

signals:
    void colorChanged();

private:
    QColor m_color;
};

class Tint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tint is only available as an attached property.")
    QML_ATTACHED(TintAttached)

public:
    static TintAttached *qmlAttachedProperties(QObject *object) { return new TintAttached(object); }
};
