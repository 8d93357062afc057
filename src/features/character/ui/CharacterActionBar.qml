import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The bar at the bottom of the character tab: the avatar on view with what
// it costs or whose it is, and the one button; above a text scale of 1.3
// the button moves below the texts.
Rectangle {
    id: root

    /// title, detail, buttonLabel, filled, enabled, action.
    property var bar
    readonly property bool stacked: Theme.textScale > 1.3

    signal triggered()

    objectName: "characterActionBar"
    implicitHeight: (root.stacked ? texts.implicitHeight + 12 + button.height
                                  : Math.max(texts.implicitHeight, button.height)) + 24
    color: Theme.pageBackground

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.colors.onSurface
    }

    Column {
        id: texts
        x: 16
        y: root.stacked ? 12 : (root.height - implicitHeight) / 2
        width: root.stacked ? root.width - 32 : root.width - 32 - button.width - 16

        StyledText {
            objectName: "actionTitle"
            width: parent.width
            role: "titleSmall"
            maximumLineCount: 1
            elide: Text.ElideRight
            text: root.bar.title
        }
        StyledText {
            objectName: "actionDetail"
            width: parent.width
            role: "bodySmall"
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.Wrap
            text: root.bar.detail
        }
    }

    Item {
        id: button
        x: root.stacked ? 16 : root.width - 16 - width
        y: root.stacked ? texts.y + texts.implicitHeight + 12 : (root.height - height) / 2
        width: root.stacked ? root.width - 32 : Math.max(filled.implicitWidth, outlined.implicitWidth)
        height: Math.max(filled.implicitHeight, outlined.implicitHeight)

        FilledButton {
            id: filled
            objectName: "characterAction"
            visible: root.bar.filled
            anchors.fill: parent
            text: root.bar.buttonLabel
            enabled: root.bar.enabled
            onClicked: root.triggered()
        }
        OutlinedButton {
            id: outlined
            objectName: "characterOutlinedAction"
            visible: !root.bar.filled
            anchors.fill: parent
            text: root.bar.buttonLabel
            enabled: root.bar.enabled
            onClicked: root.triggered()
        }
    }
}
