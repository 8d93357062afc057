import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The dark exam countdown strip; one button that opens the study plan.
T.AbstractButton {
    id: root

    /// HomeViewModel.examStrip.
    property var strip: ({})

    implicitHeight: Math.max(64, lines.implicitHeight + 28)
    Accessible.role: Accessible.Button
    Accessible.name: strip.spoken ?? ""

    background: Rectangle {
        color: Theme.components.railBackground
        Rectangle {
            anchors.fill: parent
            color: "#FFFFFF"
            opacity: root.down ? 0.14 : root.hovered ? 0.06 : 0
        }
    }
    contentItem: Item {
        Column {
            id: lines
            anchors.verticalCenter: parent.verticalCenter
            x: 20
            width: parent.width - 20 - 52
            spacing: 2
            StyledText {
                width: parent.width
                style: Theme.text.titleMedium
                scaled: false
                // The title follows the text scale only up to 1.5.
                size: Theme.text.titleMedium.pixelSize * Math.min(Theme.textScale, 1.5)
                weight: Font.Bold
                color: "#FFFFFF"
                wrapMode: Text.Wrap
                text: root.strip.title ?? ""
                Accessible.ignored: true
            }
            StyledText {
                width: parent.width
                style: Theme.text.bodyMedium
                color: "#FFFFFF"
                opacity: 0.8
                wrapMode: Text.Wrap
                text: root.strip.line ?? ""
                Accessible.ignored: true
            }
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: "#FFFFFF"
        }
    }
}
