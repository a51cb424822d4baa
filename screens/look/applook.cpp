/*
 * Sets the app-wide font, the Quick Controls style and the buttons' accessible press action in one
 * call.
 */
#include "applook.h"

#include "accessiblepress.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Dayspark_StylePlugin)

namespace AppLook {

void apply()
{
    QFont font(QStringLiteral("Inter"));
    // Listing both families lets glyphs missing from the first, such as emoji, come from the
    // second.
    font.setFamilies({ QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji") });
    QGuiApplication::setFont(font);
    QQuickStyle::setStyle(QStringLiteral("Dayspark.Style"));
    AccessiblePress::install();
}

} // namespace AppLook
