#pragma once

// The app's control style and fonts (Inter, with colour emoji), for every program and test that draws
// our screens. Call before the first QML engine is made.
namespace AppLook {
void apply();
}
