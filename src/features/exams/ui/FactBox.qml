import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Exams
import Lumora.Design

// Facts side by side in equal cells under one border, the value above its
// label in capitals; one accessibility node with `accessibleLabel`.
Rectangle {
    id: root

    /// Each: value, label, primary (value in the primary colour).
    property var facts: []
    property string accessibleLabel

    readonly property real cellWidth: facts.length > 0 ? (width - 2 * (facts.length + 1)) / facts.length : 0

    color: "transparent"
    border.width: 2
    border.color: Theme.colors.onSurface
    implicitHeight: cells.implicitHeight + 4
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleLabel

    RowLayout {
        id: cells
        x: 2
        y: 2
        width: root.width - 4
        spacing: 2

        Repeater {
            model: root.facts
            Item {
                required property var modelData
                required property int index
                Layout.preferredWidth: root.cellWidth
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: cell.implicitHeight + 20
                Accessible.ignored: true

                Rectangle {
                    visible: index > 0
                    x: -2
                    width: 2
                    height: parent.height
                    color: Theme.colors.onSurface
                }
                Column {
                    id: cell
                    anchors.verticalCenter: parent.verticalCenter
                    x: 10
                    width: parent.width - 20
                    spacing: 4
                    StyledText {
                        width: parent.width
                        style: Theme.text.headlineSmall
                        size: 23
                        lineFactor: 1.0
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        color: modelData.primary ? Theme.colors.primary : Theme.colors.onSurface
                        text: modelData.value
                    }
                    StyledText {
                        width: parent.width
                        style: Theme.text.labelSmall
                        size: 10.5
                        weight: Font.Bold
                        spacing: 1.1
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 7
                        color: Theme.colors.onSurfaceVariant
                        font.capitalization: Font.AllUppercase
                        text: modelData.label
                    }
                }
            }
        }
    }
}
