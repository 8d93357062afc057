import QtQuick
import Lumora.Theme

// The arched frame of an avatar picture: top corners rounded by half the
// width, square below; border by selection, fill plain, highlighted bands or
// flag stripes. The picture stands 7 % of the width below the top.
Item {
    id: root

    property real heightFactor: 1.35
    property bool selected: false
    property bool highlighted: false
    property bool flagStripes: false
    default property alias content: picture.data

    readonly property real radius: width / 2
    readonly property bool banded: flagStripes || highlighted
    readonly property color bandColor: flagStripes ? Theme.colors.primary : Theme.feedback.highlight
    readonly property color middleColor: flagStripes ? "white" : Theme.colors.surface
    readonly property color plainColor: Theme.colors.surfaceContainerHigh
    readonly property real borderWidth: selected ? 2 : 1
    readonly property color borderColor: selected ? Theme.colors.primary : Theme.colors.onSurface

    implicitWidth: 100
    implicitHeight: width * heightFactor
    height: implicitHeight

    Repeater {
        model: 3
        Item {
            required property int index
            y: index * root.height / 3
            width: root.width
            height: index === 2 ? root.height - y : Math.ceil(root.height / 3)
            clip: true
            Rectangle {
                y: -parent.y
                width: root.width
                height: root.height + root.radius
                radius: root.radius
                color: !root.banded ? root.plainColor : (index === 1 ? root.middleColor : root.bandColor)
            }
        }
    }

    Item {
        id: picture
        y: root.width * 0.07
        width: root.width
        height: root.height - y
        clip: true
    }

    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            width: root.width
            height: root.height + root.radius
            radius: root.radius
            color: "transparent"
            border.width: root.borderWidth
            border.color: root.borderColor
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.borderWidth
        color: root.borderColor
    }
}
