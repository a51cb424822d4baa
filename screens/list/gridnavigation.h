#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where a key moves the current card among `count` cards laid out `columns` to a row (one column is the
// plain list): the arrows move by a card or a row, Home and End go to the first and the last card. A
// view with no current card starts at the first one (the last one for End and Up). Keys it does not
// handle, and moves that would leave the cards, give back `current`.
class GridNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GridNavigation(QObject *parent = nullptr);

    // Whether `key` is one that step() moves by.
    Q_INVOKABLE static bool handles(int key);
    Q_INVOKABLE static int step(int current, int count, int columns, int key);
};
