import QtQuick
import Lumora.Theme

// A row of chips that scrolls sideways when it is wider than its place. On
// the desktop a vertical wheel scrolls it as well, a fade at an edge shows
// that further chips sit beyond it, and a chip that takes the keyboard focus
// is scrolled into view. At an end, or when everything fits, the wheel is
// left to the page around the row.
Item {
    id: root

    /// The chips, side by side in this order.
    default property alias chips: row.data
    property alias spacing: row.spacing
    /// The colour the edges fade into: the background behind the row.
    property color fadeColor: Theme.pageBackground
    /// How far one notch of the wheel moves the row.
    property real wheelStep: 20 * Qt.styleHints.wheelScrollLines
    readonly property alias contentX: flick.contentX
    readonly property bool moreBefore: flick.contentX > 0.5
    readonly property bool moreAfter: flick.contentX < flick.contentWidth - flick.width - 0.5

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    function scrollBy(pixels) {
        const end = Math.max(0, flick.contentWidth - flick.width)
        const target = Math.max(0, Math.min(end, flick.contentX + pixels))
        if (Math.abs(target - flick.contentX) < 0.5)
            return false
        flick.cancelFlick()
        flick.contentX = target
        return true
    }

    function reveal(item) {
        let inside = false
        for (let p = item; p; p = p.parent) {
            if (p === row) {
                inside = true
                break
            }
        }
        if (!inside || item === row)
            return
        const left = item.mapToItem(row, 0, 0).x
        const margin = 24
        if (left - margin < flick.contentX)
            root.scrollBy(left - margin - flick.contentX)
        else if (left + item.width + margin > flick.contentX + flick.width)
            root.scrollBy(left + item.width + margin - flick.contentX - flick.width)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: row.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            height: flick.height
            spacing: 8
        }
    }

    // Over the chips but taking no buttons: clicks and drags go through.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            // A sideways swipe moves the row sideways; a plain wheel turns
            // its vertical turn into a sideways one.
            const sideways = Math.abs(wheel.angleDelta.x) > Math.abs(wheel.angleDelta.y)
            const pixels = sideways ? wheel.pixelDelta.x : wheel.pixelDelta.y
            const angle = sideways ? wheel.angleDelta.x : wheel.angleDelta.y
            const step = pixels !== 0 ? pixels : angle / 120 * root.wheelStep
            wheel.accepted = root.scrollBy(-step)
        }
    }

    Rectangle {
        objectName: "fadeStart"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 32
        visible: root.moreBefore
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: root.fadeColor }
            GradientStop { position: 1.0; color: Qt.rgba(root.fadeColor.r, root.fadeColor.g, root.fadeColor.b, 0) }
        }
    }
    Rectangle {
        objectName: "fadeEnd"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 32
        visible: root.moreAfter
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.rgba(root.fadeColor.r, root.fadeColor.g, root.fadeColor.b, 0) }
            GradientStop { position: 1.0; color: root.fadeColor }
        }
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            if (root.Window.activeFocusItem)
                root.reveal(root.Window.activeFocusItem)
        }
    }
}
