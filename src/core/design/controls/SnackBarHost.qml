import QtQuick
import Lumora.Theme
import Lumora.Controls

// Shows the messages of a `SnackBarQueue` one at a time as a floating bar at
// the bottom of the host, with the message's action as a text button. Put
// the host across the bottom of the page, above its content.
Item {
    id: root

    property SnackBarQueue queue: SnackBarQueue {}
    property real maximumWidth: 600
    readonly property int motion: Theme.reducedMotion ? 0 : Theme.animationDuration

    implicitHeight: bar.height + 32
    height: implicitHeight
    visible: bar.opacity > 0

    Rectangle {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(root.width - 32, root.maximumWidth)
        height: Math.max(48, content.implicitHeight + 12)
        color: Theme.components.snackBarBackground
        opacity: root.queue.showing ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.motion } }

        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.queue.text

        Row {
            id: content
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 24
            spacing: Theme.metrics.spacing

            Label {
                width: parent.width - (action.visible ? action.width + parent.spacing : 0) - 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.queue.text
                style: Theme.text.bodyMedium
                color: Theme.components.snackBarText
                wrapMode: Text.Wrap
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.1
                topPadding: 8
                bottomPadding: 8
                Accessible.ignored: true
            }
            TextButton {
                id: action
                visible: root.queue.actionLabel.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.queue.actionLabel
                contentColor: Theme.colors.inversePrimary
                onClicked: root.queue.triggerAction()
            }
        }
    }
}
