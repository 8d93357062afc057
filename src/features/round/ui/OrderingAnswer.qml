import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Catalog

// The pieces of an ordering question: dragged by their handle or moved with
// "Nach oben" and "Nach unten"; with feedback each shows whether it sits right.
Column {
    id: root

    property var rows: []
    property bool interactive: true
    property bool showFeedback: false
    property var labels: ({})
    signal moveRequested(int from, int to)

    spacing: 8

    // The drag in progress: the piece taken at its handle, how far it has
    // been carried and the slot it would be dropped into.
    property int dragIndex: -1
    property real dragOffset: 0
    readonly property int dropIndex: dragIndex < 0 ? -1 : dropSlot()
    property real pressY: 0
    // Set once the pointer has left the press: only then does an edge scroll.
    property bool carrying: false
    property point pointer: Qt.point(0, 0)
    // The view the list scrolls in, the nearest Flickable around it: a drag
    // near its top or bottom edge scrolls it, so that every place in a long
    // list can be reached.
    property Flickable scroller: null

    readonly property real edgeZone: scroller ? Math.min(56, scroller.height / 4) : 0

    function enclosingFlickable() {
        for (let p = root.parent; p; p = p.parent) {
            if (p instanceof Flickable)
                return p
        }
        return null
    }

    function startDrag(index, scenePoint) {
        root.scroller = enclosingFlickable()
        root.pointer = scenePoint
        root.pressY = root.mapFromItem(null, scenePoint.x, scenePoint.y).y
        root.dragOffset = 0
        root.carrying = false
        root.dragIndex = index
    }

    function follow(scenePoint) {
        root.pointer = scenePoint
        root.track()
    }

    // The piece stays under the pointer while the view scrolls beneath it.
    function track() {
        if (root.dragIndex < 0)
            return
        const piece = repeater.itemAt(root.dragIndex)
        if (!piece)
            return
        const y = root.mapFromItem(null, root.pointer.x, root.pointer.y).y
        if (Math.abs(y - root.pressY) >= Qt.styleHints.startDragDistance)
            root.carrying = true
        // Up to half its height beyond either end, so that its middle passes
        // every other piece's.
        const half = piece.height / 2
        root.dragOffset = Math.max(-piece.y - half, Math.min(root.height - piece.y - half, y - root.pressY))
    }

    function finishDrag() {
        if (root.dragIndex < 0)
            return
        const from = root.dragIndex
        const to = root.dropIndex
        root.dragIndex = -1
        root.dragOffset = 0
        root.scroller = null
        if (to !== from && root.interactive)
            root.moveRequested(from, to)
    }

    function cancelDrag() {
        root.dragIndex = -1
        root.dragOffset = 0
        root.scroller = null
    }

    // Where the carried piece lands, counted in the list without it: after
    // every other piece whose middle lies above the carried piece's middle.
    function dropSlot() {
        const piece = repeater.itemAt(root.dragIndex)
        if (!piece)
            return root.dragIndex
        const middle = piece.y + root.dragOffset + piece.height / 2
        let slot = 0
        for (let i = 0; i < repeater.count; ++i) {
            const other = repeater.itemAt(i)
            if (i !== root.dragIndex && other && other.y + other.height / 2 < middle)
                ++slot
        }
        return slot
    }

    // How far a piece that is not carried moves aside for the drop slot.
    function shiftOf(index) {
        if (root.dragIndex < 0 || index === root.dragIndex)
            return 0
        const piece = repeater.itemAt(root.dragIndex)
        const step = piece ? piece.height + root.spacing : 0
        if (index > root.dragIndex && index <= root.dropIndex)
            return -step
        if (index < root.dragIndex && index >= root.dropIndex)
            return step
        return 0
    }

    // Near an edge of the view the view scrolls, faster the closer the pointer.
    Timer {
        interval: 16
        repeat: true
        running: root.dragIndex >= 0 && root.carrying && root.scroller !== null
        onTriggered: {
            const view = root.scroller
            const at = view.mapFromItem(null, root.pointer.x, root.pointer.y).y
            const zone = root.edgeZone
            let speed = 0
            if (at < zone)
                speed = -Math.min(1, (zone - at) / zone)
            else if (at > view.height - zone)
                speed = Math.min(1, (at - (view.height - zone)) / zone)
            if (speed === 0)
                return
            const most = Math.max(0, view.contentHeight - view.height)
            const next = Math.max(0, Math.min(most, view.contentY + speed * 14))
            if (next !== view.contentY) {
                view.contentY = next
                root.track()
            }
        }
    }

    Repeater {
        id: repeater
        model: root.rows
        delegate: Rectangle {
            id: item
            required property var modelData
            required property int index
            objectName: "orderingRow" + index
            width: root.width
            implicitHeight: Math.max(row.implicitHeight, buttons.visible ? buttons.implicitHeight : 0) + 8
            color: root.showFeedback ? (modelData.atCorrectPosition ? Theme.feedback.correctContainer
                                                                    : Theme.feedback.wrongContainer)
                                     : Theme.colors.surface
            border.width: 1.5
            border.color: root.showFeedback ? (modelData.atCorrectPosition ? Theme.feedback.correct : Theme.feedback.wrong)
                                            : Theme.colors.outline
            readonly property bool carried: root.dragIndex === index
            z: carried ? 2 : 0
            transform: Translate { y: item.carried ? root.dragOffset : root.shiftOf(item.index) }

            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.accessibleName
            Accessible.onScrollUpAction: if (modelData.canMoveUp) root.moveRequested(index, index - 1)
            Accessible.onScrollDownAction: if (modelData.canMoveDown) root.moveRequested(index, index + 1)

            Row {
                id: row
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 8 - (buttons.visible ? buttons.width : 0)
                spacing: 8

                Item {
                    visible: root.interactive
                    width: 24
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                    Icon { anchors.centerIn: parent; name: "drag_indicator"; size: 20; color: Theme.colors.onSurfaceVariant }
                    MouseArea {
                        id: dragArea
                        objectName: "dragHandle"
                        anchors.fill: parent
                        cursorShape: Qt.SizeAllCursor
                        // The piece is taken at the press; the view around must not
                        // turn the same gesture into a scroll.
                        preventStealing: true
                        onPressed: mouse => root.startDrag(item.index, mapToItem(null, mouse.x, mouse.y))
                        onPositionChanged: mouse => root.follow(mapToItem(null, mouse.x, mouse.y))
                        onReleased: mouse => {
                            root.follow(mapToItem(null, mouse.x, mouse.y))
                            root.finishDrag()
                        }
                        onCanceled: root.cancelDrag()
                    }
                }
                Rectangle {
                    width: 26
                    height: 26
                    radius: 13
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.colors.primaryContainer
                    Label {
                        anchors.centerIn: parent
                        text: item.modelData.position
                        style: Theme.text.labelLarge
                        color: Theme.colors.onPrimaryContainer
                    }
                }
                MarkupText {
                    width: row.width - 26 - 16 - (root.interactive ? 32 : 0) - (root.showFeedback ? 28 : 0)
                    topPadding: 8
                    bottomPadding: 8
                    anchors.verticalCenter: parent.verticalCenter
                    markup: item.modelData.text
                    style: Theme.questionText.bodyLarge
                    Accessible.ignored: true
                }
                Icon {
                    visible: root.showFeedback
                    anchors.verticalCenter: parent.verticalCenter
                    name: item.modelData.atCorrectPosition ? "check_circle" : "cancel"
                    color: item.modelData.atCorrectPosition ? Theme.feedback.correct : Theme.feedback.wrong
                }
            }
            Column {
                id: buttons
                visible: root.interactive
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                IconButton {
                    objectName: "moveUp"
                    padding: 0
                    implicitWidth: 44
                    implicitHeight: 44
                    iconName: "arrow_upward"
                    toolTip: root.labels.moveUp || ""
                    enabled: item.modelData.canMoveUp
                    onClicked: root.moveRequested(item.index, item.index - 1)
                }
                IconButton {
                    objectName: "moveDown"
                    padding: 0
                    implicitWidth: 44
                    implicitHeight: 44
                    iconName: "arrow_downward"
                    toolTip: root.labels.moveDown || ""
                    enabled: item.modelData.canMoveDown
                    onClicked: root.moveRequested(item.index, item.index + 1)
                }
            }
        }
    }
}
