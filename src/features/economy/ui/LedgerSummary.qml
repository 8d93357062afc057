import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Design

// The statement's three figures: boxed cells side by side, or label-value
// rows under each other at a large text scale.
Item {
    id: root

    property var cells: []
    property bool stacked: false
    property var toneColor: tone => Theme.colors.onSurface
    readonly property var captionLook: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)

    implicitHeight: stacked ? rows.implicitHeight : box.implicitHeight

    Column {
        id: rows
        visible: root.stacked
        width: root.width
        Repeater {
            // Built only when shown: a row without a width lays itself out in a loop.
            model: root.stacked ? root.cells : []
            LabelValueRow {
                required property var modelData
                width: rows.width
                label: modelData.label
                value: modelData.value
                valueColor: root.toneColor(modelData.tone)
            }
        }
    }

    Rectangle {
        id: box
        visible: !root.stacked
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
                Item {
                    id: cell
                    required property var modelData
                    required property int index
                    objectName: "summaryCell" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: (root.width - 8) / 3
                    implicitHeight: body.implicitHeight + 24
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.spoken

                    Rectangle {
                        visible: cell.index > 0
                        x: -2
                        width: 2
                        height: parent.height
                        color: Theme.colors.onSurface
                    }
                    Column {
                        id: body
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        width: parent.width - 24
                        spacing: 4
                        StyledText {
                            width: parent.width
                            role: "headlineMedium"
                            size: 28
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            color: root.toneColor(cell.modelData.tone)
                            text: cell.modelData.value
                            Accessible.ignored: true
                        }
                        StyledText {
                            width: parent.width
                            style: root.captionLook.style
                            color: root.captionLook.color
                            text: cell.modelData.caption
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
