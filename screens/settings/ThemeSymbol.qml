pragma Singleton
import QtQuick
import Dayspark.Model

// The symbol of each theme, for its pill and its row in the picker.
QtObject {
    function of(theme) {
        switch (theme) {
        case Theme.Light:
            return "sun.max"
        case Theme.Dark:
            return "moon"
        }
        return "iphone"
    }
}
