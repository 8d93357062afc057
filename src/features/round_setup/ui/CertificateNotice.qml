import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// A newly unlocked achievement: the seal in a double frame with the title,
// the description and the way to its certificate.
Rectangle {
    id: root

    property var entry: ({})
    /// Whether the certificate can be opened from here.
    property bool canOpen: false
    signal openRequested()
    readonly property var kicker: DesignLabels.kickerStyle(Theme.text, Theme.colors)

    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.colors.primary
    implicitHeight: content.implicitHeight + 2 * 16 + 5

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2.5
        color: "transparent"
        border.width: 1
        border.color: Theme.colors.primary
    }

    Row {
        id: content
        x: 16
        y: 16 + 2.5
        width: root.width - 32
        spacing: 16

        SealMark {
            size: 56
            color: Theme.colors.primary
            inkColor: Theme.colors.surface
            rotation: -0.14 * 180 / Math.PI
        }
        Column {
            width: content.width - 56 - content.spacing
            spacing: 2
            Label {
                text: root.entry.kicker || ""
                style: root.kicker.style
                color: root.kicker.color
            }
            StyledText {
                wrapMode: Text.Wrap
                width: parent.width
                text: root.entry.title || ""
                style: Theme.text.titleMedium
            }
            StyledText {
                wrapMode: Text.Wrap
                width: parent.width
                text: root.entry.description || ""
                style: Theme.text.bodySmall
                color: Theme.colors.onSurfaceVariant
            }
            TextButton {
                objectName: "openCertificate"
                visible: root.canOpen
                text: root.entry.button || ""
                leftPadding: 0
                rightPadding: 0
                minimumWidth: 0
                Accessible.name: root.entry.accessible || ""
                onClicked: root.openRequested()
            }
        }
    }
}
