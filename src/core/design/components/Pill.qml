import QtQuick
import Lumora.Theme
import Lumora.Controls

// A square label pill with an optional icon; the label shrinks with an
// ellipsis when the pill is given less than its width.
Rectangle {
    id: root

    property string text
    /// An icon name of the icon font; empty for none.
    property string icon
    property color foreground: Theme.colors.onSurfaceVariant
    property color background: Theme.colors.surfaceContainer

    readonly property real iconPart: icon.length > 0 ? 14 + 4 : 0

    color: background
    implicitWidth: 8 + iconPart + label.implicitWidth + 8
    implicitHeight: Math.max(14, label.implicitHeight) + 3 + 3
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon.length > 0
            name: root.icon
            size: 14
            color: root.foreground
        }
        StyledText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, root.width - 16 - root.iconPart))
            role: "labelMedium"
            text: root.text
            color: root.foreground
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
