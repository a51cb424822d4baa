#pragma once

// What Qt 6.4 leaves out when a screen reader (over AT-SPI) or a test uses a Qt Quick button through
// the accessibility interface, put right for every button of the process at once:
// - the "press" action does what a click does (a checkable button toggles first, a disabled one does
//   nothing); Qt's own buttons ignore it unless their QML handles `Accessible.pressAction`;
// - a disabled button reads as disabled;
// - a checkable button in an exclusive group (`autoExclusive`) reads as a radio button, as the
//   swatches and theme options are; any other checkable button reads as a check box.
// Installed once per process, before the first window; safe to call again. A button whose QML
// handles `Accessible.onPressAction` keeps its own handling.
namespace AccessiblePress {
void install();
}
