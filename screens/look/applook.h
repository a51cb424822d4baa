#pragma once

// The app's control style (Dayspark.Style, over Basic) and fonts (Inter, with colour emoji) and the buttons'
// accessibility press action, for every program and test that draws our screens. Call before the first QML
// engine is made.
namespace AppLook {
void apply();
}
