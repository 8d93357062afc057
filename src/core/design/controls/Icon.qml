import QtQuick
import Lumora.Theme

// A named icon from the icon font ("check_circle", "cancel", "visibility"),
// drawn by its ligature. Pictures stay out of screen-reader semantics unless
// the caller gives them a name.
Item {
    id: root

    property string name
    property real size: 24
    property color color: Theme.colors.onSurface
    property string accessibleName

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Graphic
    Accessible.name: accessibleName
    Accessible.ignored: accessibleName.length === 0

    Text {
        anchors.centerIn: parent
        text: root.name
        textFormat: Text.PlainText
        color: root.color
        font.family: "Material Icons"
        font.pixelSize: root.size
        // Letter spacing would break the ligature into letters.
        font.letterSpacing: 0
        font.weight: Font.Normal
        lineHeight: 1.0
        Accessible.ignored: true
    }
}
