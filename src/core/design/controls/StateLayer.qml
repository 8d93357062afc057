import QtQuick
import Lumora.Theme

// The tint over a control under the pointer or while pressed.
Rectangle {
    property bool hovered: false
    property bool pressed: false
    property color tint: Theme.colors.onSurface

    anchors.fill: parent
    color: tint
    opacity: pressed ? Theme.metrics.pressedOpacity : hovered ? Theme.metrics.hoverOpacity : 0
}
