#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The widths at which the screens change their layout, decided here and nowhere else. A compact window
// is a phone: one column of cards, the floating add button, trays from the bottom edge. From `medium`
// the list keeps a readable column and the add button joins the header; from `wide` the cards stand in
// a grid at their designed width, and pickers and screens open as dialogs.
class Breakpoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal mediumFrom MEMBER mediumFrom CONSTANT)
    Q_PROPERTY(qreal wideFrom MEMBER wideFrom CONSTANT)
    Q_PROPERTY(qreal cardWidth MEMBER cardWidth CONSTANT)
    Q_PROPERTY(qreal readableWidth MEMBER readableWidth CONSTANT)
    Q_PROPERTY(int maximumColumns MEMBER maximumColumns CONSTANT)
    Q_PROPERTY(qreal dialogMargin MEMBER dialogMargin CONSTANT)

public:
    enum SizeClass { Compact, Medium, Wide };
    Q_ENUM(SizeClass)

    static constexpr qreal mediumFrom = 600;
    static constexpr qreal wideFrom = 900;
    // A card's width as drawn on a phone, its own side margins included; the grid keeps it.
    static constexpr qreal cardWidth = 390;
    // The widest a single column of text or cards grows.
    static constexpr qreal readableWidth = 640;
    // More than three cards side by side is more than the eye takes in at once.
    static constexpr int maximumColumns = 3;
    // The least room a dialog leaves around itself on a window that is not compact.
    static constexpr qreal dialogMargin = 24;

    explicit Breakpoints(QObject *parent = nullptr);

    Q_INVOKABLE static SizeClass sizeClass(qreal width);
    // How many cards stand side by side in `width`: one below `wide`, otherwise as many as fit at their
    // designed width, at least two and at most `maximumColumns`.
    Q_INVOKABLE static int columns(qreal width);
    // The size of a dialog that holds a screen on a window of `available` room: the screen's
    // `preferred` size within the margins, never more than the window gives.
    Q_INVOKABLE static qreal dialogExtent(qreal available, qreal preferred);
};
