import QtQuick
import Lumora.Theme
import Lumora.Controls

// A named icon from the icon font ("check_circle", "cancel", "visibility"),
// drawn by its ligature. The font carries the filled set only: a name ending
// in "_outlined" ("home_outlined") is drawn from the outlined SVG file of
// that icon under assets/icons/outlined/. Pictures stay out of screen-reader
// semantics unless the caller gives them a name.
Item {
    id: root

    property string name
    property real size: 24
    property color color: Theme.colors.onSurface
    property string accessibleName
    /// Whether the icon comes from the outlined SVG set.
    readonly property bool outlined: name.endsWith("_outlined")

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Graphic
    Accessible.name: accessibleName
    Accessible.ignored: accessibleName.length === 0

    Text {
        anchors.centerIn: parent
        visible: !root.outlined
        text: root.outlined ? "" : root.name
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

    Loader {
        anchors.fill: parent
        active: root.outlined
        sourceComponent: SvgIcon {
            objectName: "outlinedIcon"
            source: ":/assets/icons/outlined/" + root.name.slice(0, -"_outlined".length) + ".svg"
            color: root.color
        }
    }
}
