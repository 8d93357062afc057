import QtQuick
import Lumora.Theme
import Lumora.Shop

// The arched frame of an avatar: both top corners rounded with half the
// width, the bottom square, the picture set a little below the top and
// showing only inside the arch. The frame paints the corners outside the
// arch in `outsideColor`, so it must stand on that colour.
Item {
    id: root

    property real heightFactor: 1.35
    property bool selected: false
    property bool highlighted: false
    property bool flagStripes: false
    /// The colour behind the frame.
    property color outsideColor: Theme.pageBackground
    /// The picture, laid into the arch below its top gap.
    default property alias content: holder.data
    readonly property var look: ShopWidgets.frameLook(selected, highlighted, flagStripes,
                                                      Theme.colors, Theme.feedback)

    implicitWidth: 100
    implicitHeight: ShopWidgets.frameHeight(width, heightFactor)

    PortraitArchPainter {
        anchors.fill: parent
        banded: root.look.banded
        fillColor: root.look.fillColor
        bandColor: root.look.bandColor
        middleColor: root.look.middleColor
    }
    Item {
        id: holder
        objectName: "portraitHolder"
        y: ShopWidgets.frameChildTop(root.width)
        width: root.width
        height: Math.max(0, root.height - y)
        clip: true
    }
    PortraitArchPainter {
        anchors.fill: parent
        edge: true
        outsideColor: root.outsideColor
        borderColor: root.look.borderColor
        borderWidth: root.look.borderWidth
    }
}
