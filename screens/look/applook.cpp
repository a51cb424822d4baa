#include "applook.h"

#include "accessiblepress.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickStyle>

namespace AppLook {

void apply()
{
    QFont font(QStringLiteral("Inter"));
    font.setFamilies({ QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji") });
    QGuiApplication::setFont(font);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    AccessiblePress::install();
}

} // namespace AppLook
