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
            z: dragArea.drag.active ? 2 : 0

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
                        anchors.fill: parent
                        cursorShape: Qt.SizeAllCursor
                        property real startY: 0
                        onPressed: mouse => startY = mapToItem(root, 0, mouse.y).y
                        onReleased: mouse => {
                            const y = mapToItem(root, 0, mouse.y).y
                            const step = item.height + root.spacing
                            const target = Math.max(0, Math.min(root.rows.length - 1,
                                                                item.index + Math.round((y - startY) / step)))
                            if (target !== item.index)
                                root.moveRequested(item.index, target)
                        }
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
