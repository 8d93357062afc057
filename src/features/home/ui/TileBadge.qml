import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The small label in a tile's corner, coloured by its style: coin, done,
// primary, muted or outline.
Rectangle {
    id: root

    property string text
    property string badgeStyle
    property bool check: false
    readonly property color ink: badgeStyle === "coin" ? Theme.feedback.coinText
                               : badgeStyle === "done" ? Theme.colors.surface
                               : badgeStyle === "primary" ? Theme.colors.onPrimary
                               : badgeStyle === "muted" ? Theme.colors.onSurfaceVariant
                               : Theme.colors.onSurface

    color: badgeStyle === "coin" ? Theme.feedback.coinFill
         : badgeStyle === "done" ? Theme.feedback.correct
         : badgeStyle === "primary" ? Theme.colors.primary
         : "transparent"
    border.width: badgeStyle === "done" || badgeStyle === "primary" ? 0 : 1.5
    border.color: badgeStyle === "coin" ? Theme.feedback.coinBorder
                : badgeStyle === "muted" ? Theme.colors.onSurfaceVariant
                : Theme.colors.onSurface
    implicitWidth: label.implicitWidth + (check ? 17 : 0) + 12
    implicitHeight: row.implicitHeight + 4
    Accessible.ignored: true

    Row {
        id: row
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Icon {
            visible: root.check
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 14
            color: root.ink
        }
        StyledText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 12 - (root.check ? 17 : 0))
            style: Theme.text.labelMedium
            weight: Font.Bold
            color: root.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.text
        }
    }
}
