import QtQuick
import Lumora.Theme
import Lumora.Controls

// A square note in a tone (information by default) with an icon and text.
Rectangle {
    id: root

    property string text
    property string icon: "info"
    property color foreground: Theme.feedback.info
    property color background: Theme.feedback.infoContainer

    color: background
    implicitWidth: 12 + 20 + 8 + label.implicitWidth + 12
    implicitHeight: 12 + Math.max(20, label.implicitHeight) + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Icon {
        id: glyph
        x: 12
        y: 12
        name: root.icon
        size: 20
        color: root.foreground
    }
    StyledText {
        id: label
        x: 12 + 20 + 8
        y: 12
        width: Math.max(0, root.width - x - 12)
        role: "bodyMedium"
        color: root.foreground
        text: root.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
        Accessible.ignored: true
    }
}
