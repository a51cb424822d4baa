import QtQuick

// The standard gradient of one colour, top to bottom: `gradient: StandardGradient { base: c }`.
Gradient {
    property color base: "black"

    GradientStop { position: 0.0; color: Colors.gradientTop(base) }
    GradientStop { position: 1.0; color: Colors.gradientBottom(base) }
}
