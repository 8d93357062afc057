import QtQuick
import Lumora.Theme
import Lumora.Design

// One line of a summary: the label, a dotted leader and the value at the
// end; at a large text scale the value moves below the label. It speaks as
// one node.
Item {
    id: root

    property string label
    property string value
    /// The value's colour; unset keeps the style's own.
    property color valueColor: Theme.colors.onSurface
    readonly property bool stacked: DesignLabels.labelValueRowStacks(Theme.textScale)

    implicitWidth: stacked ? Math.max(stackedLabel.implicitWidth, stackedValue.implicitWidth)
                           : labelText.implicitWidth + 8 + 24 + valueText.implicitWidth + 8
    implicitHeight: stacked ? stackedColumn.implicitHeight : line.implicitHeight + 6

    Accessible.role: Accessible.StaticText
    Accessible.name: DesignLabels.labelValueRowLabel(label, value)

    Column {
        id: stackedColumn
        visible: root.stacked
        width: root.width
        topPadding: 4
        bottomPadding: 4 + 1

        StyledText {
            id: stackedLabel
            width: parent.width
            role: "bodyLarge"
            text: root.label
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        StyledText {
            id: stackedValue
            width: parent.width
            role: "titleMedium"
            color: root.valueColor
            horizontalAlignment: Text.AlignRight
            text: root.value
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.outline
            // The border lies on the row's bottom edge, under the padding.
            y: stackedColumn.height - 1
        }
    }

    Item {
        id: line
        visible: !root.stacked
        y: 3
        width: root.width
        implicitHeight: Math.max(labelBox.height, valueBox.height)
        height: implicitHeight

        Item {
            id: labelArea
            width: Math.max(0, line.width - valueBox.width)
            height: line.height

            DotsPainter {
                width: parent.width
                height: 2
                y: parent.height - 6 - height
                color: Theme.colors.onSurfaceVariant
            }
            Rectangle {
                id: labelBox
                anchors.bottom: parent.bottom
                color: Theme.pageBackground
                width: Math.min(labelText.implicitWidth, labelArea.width - 8) + 8
                height: labelText.height
                StyledText {
                    id: labelText
                    width: parent.width - 8
                    role: "bodyLarge"
                    text: root.label
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }
        Rectangle {
            id: valueBox
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: Theme.pageBackground
            width: valueText.implicitWidth + 8
            height: valueText.height
            StyledText {
                id: valueText
                x: 8
                role: "titleMedium"
                color: root.valueColor
                text: root.value
                Accessible.ignored: true
            }
        }
    }
}
