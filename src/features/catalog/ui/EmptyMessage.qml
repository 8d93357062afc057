import QtQuick
import Lumora.Theme
import Lumora.Controls

// The centred empty state: an icon in a circle, a title, a message and an optional action.
Item {
    id: root

    property string icon
    property string title
    property string message
    property string actionText
    signal actionTriggered()

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - 64, 440)
        spacing: 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 68
            height: 68
            radius: 34
            color: Theme.colors.primaryContainer
            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: 36
                color: Theme.colors.primary
            }
        }
        Item { width: 1; height: 16 }
        StyledLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.titleMedium
            text: root.title
        }
        Item { width: 1; height: 8 }
        StyledLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            style: Theme.text.bodyMedium
            color: Theme.colors.onSurfaceVariant
            text: root.message
        }
        Item { width: 1; height: root.actionText.length > 0 ? 16 : 0 }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.actionText.length > 0
            kind: "outlined"
            text: root.actionText
            onClicked: root.actionTriggered()
        }
    }
}
