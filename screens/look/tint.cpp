/*
 * Stores an attached colour, notifying only on real change; resetting makes it invalid.
 */
#include "tint.h"

void TintAttached::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

void TintAttached::resetColor()
{
    setColor(QColor());
}
