import QtQuick
import Lumora.Theme

// The pointer side of a tappable surface: a hover and a pressed tint, the
// click, and the focus outline that its control asks for. The control
// forwards Space and Enter to `activate()`.
Item {
    id: root

    property var action: null
    /// Whether the control has keyboard focus that should show.
    property bool focusVisible: false
    readonly property bool active: typeof action === "function"
    readonly property bool pressed: area.pressed
    readonly property bool hovered: area.containsMouse

    function activate() {
        if (root.active)
            root.action()
    }

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.onSurface
        opacity: !root.active ? 0 : area.pressed ? 0.12 : area.containsMouse ? 0.06 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.reducedMotion ? 0 : 120 } }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        border.width: 2
        border.color: Theme.colors.primary
        visible: root.active && root.focusVisible
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.active
        hoverEnabled: true
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.activate()
    }
}
