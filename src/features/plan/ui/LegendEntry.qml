import QtQuick
import Lumora.Theme
import Lumora.Design

// One entry of the calendar's legend: a 12 × 12 disc, filled and or ringed,
// and its label.
Row {
    id: root

    property string label
    property color fill: "transparent"
    property color ring: "transparent"

    spacing: 6

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: root.fill
        border.width: root.ring.a > 0 ? (root.fill.a > 0 ? 1 : 2) : 0
        border.color: root.ring
    }
    StyledText {
        anchors.verticalCenter: parent.verticalCenter
        style: Theme.text.bodyMedium
        text: root.label
    }
}
