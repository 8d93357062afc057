import QtQuick
import Lumora.Theme
import Lumora.Design
import Lumora.Profile

// A swatch of the readiness bar and its label.
Row {
    id: root

    /// "secure", "working" or "open".
    property string kind
    property string text

    spacing: 6
    Accessible.ignored: true

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 10
        Rectangle {
            anchors.fill: parent
            visible: root.kind !== "working"
            color: root.kind === "secure" ? Theme.colors.primary : "transparent"
            border.width: root.kind === "open" ? 1 : 0
            border.color: Theme.colors.onSurface
        }
        HatchPainter {
            anchors.fill: parent
            visible: root.kind === "working"
            color: Theme.colors.primary
        }
    }
    StyledText {
        anchors.verticalCenter: parent.verticalCenter
        role: "bodySmall"
        text: root.text
    }
}
