import QtQuick
import Lumora.Theme
import Lumora.Design

// A rectangular rubber stamp ("Geprüft"), double-ruled and turned by
// `angle` radians; its size ignores the user's text scale like a real stamp.
Rectangle {
    id: root

    property string text
    property color stampColor: Theme.colors.primary
    /// Radians, clockwise.
    property real angle: 0
    property real fontSize: 14

    color: Qt.rgba(Theme.pageBackground.r, Theme.pageBackground.g, Theme.pageBackground.b, 0.92)
    border.width: 1.5
    border.color: stampColor
    implicitWidth: inner.implicitWidth + 4
    implicitHeight: inner.implicitHeight + 4
    rotation: angle * 180 / Math.PI
    antialiasing: true

    Accessible.role: Accessible.StaticText
    Accessible.name: DesignLabels.rubberStampLabel(text)

    Rectangle {
        id: inner
        anchors.centerIn: parent
        color: "transparent"
        border.width: 1
        border.color: root.stampColor
        implicitWidth: label.implicitWidth + 24
        implicitHeight: label.implicitHeight + 6
        width: implicitWidth
        height: implicitHeight
        antialiasing: true

        StyledText {
            id: label
            anchors.centerIn: parent
            style: Theme.text.labelLarge
            scaled: false
            font.pixelSize: root.fontSize
            lineHeight: root.fontSize * 1.1
            weight: 700
            spacing: 4.0
            color: root.stampColor
            text: DesignLabels.shownCapitals(root.text)
            Accessible.ignored: true
        }
    }
}
