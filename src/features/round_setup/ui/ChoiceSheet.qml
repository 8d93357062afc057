import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The sheet of one training filter (sections or difficulties): the "all"
// row and one row per choice in a bordered box, and "Übernehmen".
BottomSheet {
    id: root

    /// The training setup model.
    property var model
    property var labels: ({})
    /// "sections" or "difficulties".
    property string kind
    property var selection: []
    readonly property var sheet: root.model && root.kind.length > 0 ? root.model.sheet(root.kind, root.selection) : ({})
    signal accepted(var selection)

    showDragHandle: false

    function show(kind, initial) {
        root.kind = kind
        root.selection = initial
        root.open()
    }

    contentItem: Flickable {
        implicitHeight: body.implicitHeight
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: parent.width
            spacing: 16

            Item {
                width: body.width
                height: Math.max(heading.implicitHeight, closeButton.implicitHeight)
                StyledText {
                    id: heading
                    wrapMode: Text.Wrap
                    anchors { left: parent.left; right: closeButton.left; verticalCenter: parent.verticalCenter }
                    text: root.sheet.title || ""
                    style: Theme.text.headlineSmall
                    Accessible.role: Accessible.Heading
                }
                IconButton {
                    id: closeButton
                    anchors.right: parent.right
                    iconName: "close"
                    toolTip: root.labels.close || ""
                    onClicked: root.close()
                }
            }

            Rectangle {
                width: body.width
                height: rows.implicitHeight + 4
                color: "transparent"
                border.width: 2
                border.color: Theme.colors.onSurface

                Column {
                    id: rows
                    x: 2
                    y: 2
                    width: parent.width - 4
                    Repeater {
                        model: root.sheet.rows || []
                        Rectangle {
                            id: choice
                            required property var modelData
                            required property int index
                            readonly property bool checked: modelData.checked
                            readonly property bool active: modelData.enabled
                            readonly property color ink: checked ? Theme.colors.surface
                                                       : active ? Theme.colors.onSurface : Theme.colors.onSurfaceVariant
                            width: rows.width
                            height: Math.max(56, texts.implicitHeight + 20) + (index > 0 ? 2 : 0)
                            color: checked ? Theme.colors.onSurface
                                 : active ? Theme.colors.surface : Theme.colors.surfaceContainerHighest

                            Accessible.role: Accessible.CheckBox
                            Accessible.name: modelData.accessible
                            Accessible.checkable: true
                            Accessible.checked: checked
                            Accessible.onPressAction: if (active) root.selection = root.model.sheetToggled(root.kind, root.selection, modelData.value)

                            Rectangle {
                                visible: choice.index > 0
                                width: parent.width
                                height: 2
                                color: Theme.colors.onSurface
                            }
                            Rectangle {
                                id: box
                                x: 16
                                anchors.verticalCenter: texts.verticalCenter
                                width: 18
                                height: 18
                                color: choice.checked ? choice.ink : "transparent"
                                border.width: 2
                                border.color: choice.ink
                                Icon {
                                    anchors.centerIn: parent
                                    visible: choice.checked
                                    name: "check"
                                    size: 16
                                    color: Theme.colors.onSurface
                                }
                            }
                            Column {
                                id: texts
                                x: 16 + 18 + 12
                                y: 10 + (choice.index > 0 ? 2 : 0)
                                width: parent.width - x - count.width - 32
                                StyledText {
                                    wrapMode: Text.Wrap
                                    width: parent.width
                                    text: choice.modelData.label
                                    style: Theme.text.titleSmall
                                    color: choice.ink
                                    Accessible.ignored: true
                                }
                                StyledText {
                                    wrapMode: Text.Wrap
                                    visible: text.length > 0
                                    width: parent.width
                                    text: choice.modelData.subtitle
                                    style: Theme.text.bodySmall
                                    color: choice.ink
                                    opacity: choice.checked ? 0.86 : 1
                                    Accessible.ignored: true
                                }
                            }
                            StyledText {
                                id: count
                                anchors { right: parent.right; rightMargin: 16; verticalCenter: texts.verticalCenter }
                                text: choice.modelData.count
                                style: Theme.text.titleMedium
                                color: choice.ink
                                wrapMode: Text.NoWrap
                                Accessible.ignored: true
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: choice.active
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.selection = root.model.sheetToggled(root.kind, root.selection, choice.modelData.value)
                            }
                        }
                    }
                }
            }

            FilledButton {
                width: body.width
                text: root.labels.accept || ""
                onClicked: {
                    root.accepted(root.selection)
                    root.close()
                }
            }
        }
    }
}
