import QtQuick
import Lumora.Theme
import Lumora.Controls

// The centred message of an empty list: icon in a tinted circle, title,
// message and an optional action below.
Item {
    id: root

    property string icon
    property string title
    property string message
    /// The action button, created below the message when given.
    property Component action: null

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36 + 32
            height: width
            radius: width / 2
            color: Theme.colors.primaryContainer
            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: 36
                color: Theme.colors.primary
            }
        }
        Item { width: 1; height: 16 }
        StyledText {
            width: Math.min(implicitWidth, root.width - 64)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            role: "titleMedium"
            text: root.title
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 8 }
        StyledText {
            width: Math.min(implicitWidth, root.width - 64)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            role: "bodyMedium"
            color: Theme.colors.onSurfaceVariant
            text: root.message
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 16; visible: root.action !== null }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            active: root.action !== null
            sourceComponent: root.action
        }
    }
}
