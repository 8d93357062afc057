import QtQuick
import Lumora.Theme
import Lumora.Controls

// An information banner: icon and text on the tone's background, padding 12.
Rectangle {
    id: root

    property string text
    property string icon: "info"
    property color foreground: Theme.feedback.info
    property color background: Theme.feedback.infoContainer

    color: background
    implicitHeight: Math.max(bannerIcon.height, label.implicitHeight) + 24

    Icon {
        id: bannerIcon
        x: 12
        y: 12
        name: root.icon
        size: 20
        color: root.foreground
    }
    StyledLabel {
        id: label
        x: 40
        y: 12
        width: root.width - 52
        text: root.text
        color: root.foreground
    }
}
