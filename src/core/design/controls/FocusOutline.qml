import QtQuick
import Lumora.Theme

// The outline around a control that has the keyboard focus; drawn outside
// the control's border so that it never covers content.
Rectangle {
    property bool shown: false

    anchors.fill: parent
    anchors.margins: -Theme.metrics.focusedOutlineWidth
    visible: shown
    color: "transparent"
    border.width: Theme.metrics.focusedOutlineWidth
    border.color: Theme.components.focusedOutline
}
