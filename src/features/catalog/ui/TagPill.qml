import QtQuick
import Lumora.Theme
import Lumora.Controls

// A square label pill: padding 8 by 3, an optional 14-pixel icon, labelMedium.
Rectangle {
    id: root

    property string text
    property string icon
    property color foreground: Theme.colors.onSurfaceVariant
    property color background: Theme.colors.surfaceContainer

    color: background
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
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
        StyledLabel {
            anchors.verticalCenter: parent.verticalCenter
            style: Theme.text.labelMedium
            text: root.text
            color: root.foreground
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
}
