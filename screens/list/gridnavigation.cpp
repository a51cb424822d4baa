/*
 * Pure key arithmetic over card indexes: it keeps no state, so QML can call it from any view.
 */
#include "gridnavigation.h"

#include <algorithm>

GridNavigation::GridNavigation(QObject *parent)
    : QObject(parent)
{
}

bool GridNavigation::handles(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

int GridNavigation::step(int current, int count, int columns, int key)
{
    // With no cards there is nothing to land on, whatever the key.
    if (count <= 0)
        return -1;
    const int last = count - 1;
    // Zero or negative columns behave as a plain list, which also keeps the divisions below from
    // dividing by zero.
    columns = std::max(1, columns);
    // No current card: End and Up pick the last one, other handled keys the first, and unhandled
    // keys keep `current`.
    if (current < 0 || current > last) {
        switch (key) {
        case Qt::Key_End:
        case Qt::Key_Up:
            return last;
        default:
            return handles(key) ? 0 : current;
        }
    }
    switch (key) {
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    case Qt::Key_Left:
        // A list has no left and right.
        return columns > 1 ? std::max(0, current - 1) : current;
    case Qt::Key_Right:
        return columns > 1 ? std::min(last, current + 1) : current;
    case Qt::Key_Up:
        // On the first row Up stays put.
        return current >= columns ? current - columns : current;
    case Qt::Key_Down: {
        // From above a short last row, Down lands on the last card rather than on nothing.
        const int row = current / columns;
        const int lastRow = last / columns;
        return row < lastRow ? std::min(last, current + columns) : current;
    }
    default:
        return current;
    }
}
