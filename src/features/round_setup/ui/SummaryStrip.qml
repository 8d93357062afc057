import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// Correct answers, XP and coins: three ruled cells, or three rows at a
// large text scale.
Item {
    id: root

    property var cells: []
    property var rows: []
    /// Rows in place of the cells (large text).
    property bool stacked: false
    readonly property var captionLook: DesignLabels.sectionLabelStyle(Theme.text, Theme.colors)

    implicitHeight: stacked ? rowColumn.implicitHeight : box.height

    Column {
        id: rowColumn
        visible: root.stacked
        width: root.width
        Repeater {
            model: root.stacked ? root.rows : []
            LabelValueRow {
                required property var modelData
                width: rowColumn.width
                label: modelData.label
                value: modelData.value
                valueColor: modelData.tone === "coin" ? Theme.feedback.coinText : Theme.colors.onSurface
            }
        }
    }

    Rectangle {
        id: box
        visible: !root.stacked
        width: root.width
        height: cellRow.height + 4
        color: "transparent"
        border.width: 2
        border.color: Theme.colors.onSurface

        Row {
            id: cellRow
            x: 2
            y: 2
            width: box.width - 4
            readonly property real cellWidth: (width - 4) / 3
            readonly property real cellHeight: {
                let h = 0
                for (let i = 0; i < cellRepeater.count; ++i)
                    h = Math.max(h, cellRepeater.itemAt(i) ? cellRepeater.itemAt(i).contentHeight : 0)
                return h
            }
            height: cellHeight

            Repeater {
                id: cellRepeater
                model: root.stacked ? [] : root.cells
                Item {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property real contentHeight: column.implicitHeight + 24
                    width: cellRow.cellWidth + (index > 0 ? 2 : 0)
                    height: cellRow.cellHeight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.spoken

                    Rectangle {
                        visible: cell.index > 0
                        width: 2
                        height: parent.height
                        color: Theme.colors.onSurface
                    }
                    Column {
                        id: column
                        x: cell.index > 0 ? 2 : 0
                        width: cellRow.cellWidth
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        Row {
                            id: figureRow
                            anchors.horizontalCenter: parent.horizontalCenter
                            // Scaled rather than resized, so the fit never feeds back into the width.
                            scale: Math.min(1, (column.width - 16) / Math.max(1, implicitWidth))
                            Text {
                                id: figure
                                text: cell.modelData.figure
                                textFormat: Text.PlainText
                                font.family: Theme.text.headlineSmall.family
                                font.pixelSize: 30 * Theme.textScale
                                font.weight: Font.Bold
                                color: cell.modelData.coin ? Theme.feedback.coinText : Theme.colors.onSurface
                                Accessible.ignored: true
                            }
                            Text {
                                id: suffix
                                anchors.baseline: figure.baseline
                                visible: text.length > 0
                                text: cell.modelData.suffix
                                textFormat: Text.PlainText
                                font.family: Theme.text.titleMedium.family
                                font.pixelSize: 18 * Theme.textScale
                                font.weight: Font.DemiBold
                                color: Theme.colors.onSurfaceVariant
                                Accessible.ignored: true
                            }
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.modelData.caption
                            style: root.captionLook.style
                            color: root.captionLook.color
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
