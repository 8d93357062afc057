import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls

// "Fragenübersicht": every question of the exam as a cell; a tap goes there.
BottomSheet {
    id: root

    property var cells: []
    property var labels: ({})
    signal cellChosen(int index)

    contentItem: Column {
        spacing: 16
        Label {
            text: root.labels.overviewTitle || ""
            style: Theme.text.titleLarge
            Accessible.role: Accessible.Heading
        }
        Flow {
            width: parent.width
            spacing: 16
            Repeater {
                model: [["check_circle", root.labels.legendAnswered], ["bookmark", root.labels.legendMarked],
                        ["radio_button_unchecked", root.labels.legendOpen]]
                delegate: Row {
                    required property var modelData
                    spacing: 4
                    Icon { name: parent.modelData[0]; size: 16; anchors.verticalCenter: parent.verticalCenter }
                    Label { text: parent.modelData[1] || ""; style: Theme.text.labelMedium }
                }
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.cells
                delegate: T.AbstractButton {
                    id: cell
                    required property var modelData
                    required property int index
                    objectName: "overviewCell" + index
                    width: 52
                    height: 52
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.accessibleName
                    onClicked: {
                        root.close()
                        root.cellChosen(index)
                    }
                    background: Rectangle {
                        color: cell.modelData.answered ? Theme.colors.primaryContainer : Theme.colors.surface
                        border.width: cell.modelData.current ? 2.5 : 1
                        border.color: cell.modelData.current ? Theme.colors.primary : Theme.colors.outline
                        FocusOutline { shown: cell.visualFocus }
                    }
                    contentItem: Item {
                        Label {
                            anchors.centerIn: parent
                            text: cell.modelData.number
                            style: Theme.text.titleSmall
                            Accessible.ignored: true
                        }
                        Icon {
                            visible: cell.modelData.marked
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 2
                            name: "bookmark"
                            size: 14
                            color: Theme.colors.primary
                        }
                        Icon {
                            visible: cell.modelData.answered
                            anchors.left: parent.left
                            anchors.bottom: parent.bottom
                            anchors.margins: 2
                            name: "check_circle"
                            size: 14
                            color: Theme.colors.onPrimaryContainer
                        }
                    }
                }
            }
        }
    }
}
