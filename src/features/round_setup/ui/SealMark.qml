import QtQuick
import Lumora.Theme

// A round seal with a paragraph sign in its colour on a background; a
// picture, announced once as "Siegel mit Paragraf".
Item {
    id: root

    property real size: 56
    property color color: Theme.colors.primary
    property color background: Theme.colors.surface

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: "Siegel mit Paragraf"

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.background
        border.width: 2
        border.color: root.color
        Rectangle {
            anchors.fill: parent
            anchors.margins: root.size * 0.1
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: root.color
        }
        Text {
            anchors.centerIn: parent
            text: "§"
            textFormat: Text.PlainText
            color: root.color
            font.family: Theme.questionText.titleLarge.family
            font.pixelSize: root.size * 0.5
            font.weight: Font.Bold
            Accessible.ignored: true
        }
    }
}
