import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Design
import Lumora.Home

// Daily goal, streak and mastered questions: three cells in one bordered
// strip, or three summary rows at a large text scale. The streak opens the
// streak calendar.
Item {
    id: root

    property var cells: []
    property var rows: []
    readonly property bool asRows: HomeLayout.statsAsRows(Theme.textScale)
    readonly property var captionLook: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)
    readonly property real cellWidth: (width - 8) / 3

    signal openStreak()

    implicitHeight: asRows ? rowList.implicitHeight : strip.implicitHeight

    Rectangle {
        id: strip
        visible: !root.asRows
        width: root.width
        implicitHeight: cellRow.implicitHeight + 4
        height: implicitHeight
        color: Theme.colors.surface
        border.width: 2
        border.color: Theme.colors.onSurface

        RowLayout {
            id: cellRow
            x: 2
            y: 2
            width: root.width - 4
            spacing: 2
            Repeater {
                model: root.cells
                T.AbstractButton {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property bool opens: modelData.opens === "streak"
                    objectName: "statCell" + index
                    Layout.preferredWidth: root.cellWidth
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    implicitHeight: body.implicitHeight + 28
                    enabled: opens
                    Accessible.role: opens ? Accessible.Button : Accessible.StaticText
                    Accessible.name: modelData.spoken
                    onClicked: root.openStreak()

                    background: Item {
                        Rectangle {
                            visible: cell.index > 0
                            x: -2
                            width: 2
                            height: parent.height
                            color: Theme.colors.onSurface
                        }
                        Rectangle {
                            anchors.fill: parent
                            color: Theme.colors.onSurface
                            opacity: cell.down ? 0.12 : cell.hovered ? 0.05 : 0
                        }
                    }
                    contentItem: Item {
                        Column {
                            id: body
                            anchors.verticalCenter: parent.verticalCenter
                            x: 12
                            width: parent.width - 24
                            spacing: 4
                            Row {
                                spacing: 2
                                StyledText {
                                    style: Theme.text.headlineMedium
                                    color: cell.modelData.primary ? Theme.colors.primary : Theme.colors.onSurface
                                    text: cell.modelData.value
                                    Accessible.ignored: true
                                }
                                StyledText {
                                    anchors.baseline: parent.children[0].baseline
                                    style: Theme.text.titleSmall
                                    color: Theme.colors.onSurfaceVariant
                                    text: cell.modelData.suffix
                                    visible: text.length > 0
                                    Accessible.ignored: true
                                }
                            }
                            StyledText {
                                width: parent.width
                                style: root.captionLook.style
                                color: root.captionLook.color
                                spacing: 1.2
                                font.capitalization: Font.AllUppercase
                                wrapMode: Text.Wrap
                                text: cell.modelData.caption
                                Accessible.ignored: true
                            }
                            StyledText {
                                width: parent.width
                                visible: text.length > 0
                                style: Theme.text.labelSmall
                                color: Theme.feedback.coinText
                                wrapMode: Text.Wrap
                                text: cell.modelData.note
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }

    Column {
        id: rowList
        visible: root.asRows
        width: root.width
        spacing: 4
        Repeater {
            model: root.rows
            LabelValueRow {
                required property var modelData
                width: rowList.width
                label: modelData.label
                value: modelData.value
                Accessible.role: modelData.opens === "streak" ? Accessible.Button : Accessible.StaticText
                Accessible.onPressAction: if (modelData.opens === "streak") root.openStreak()
                TapHandler {
                    enabled: modelData.opens === "streak"
                    onTapped: root.openStreak()
                }
            }
        }
    }
}
