import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// A list of profile rows under a thin rule: title, the live value at the
// right, a chevron; the whole row opens its target.
Column {
    id: root

    /// ProfileViewModel rows: title, value, hasValue, target, primary.
    property var rows: []
    signal open(string target)

    Rectangle {
        width: root.width
        height: 1
        color: Theme.colors.onSurface
    }
    Repeater {
        model: root.rows
        T.AbstractButton {
            id: row
            required property var modelData
            objectName: "profileRow_" + modelData.target
            width: root.width
            implicitHeight: Math.max(52, line.implicitHeight + 16)
            Accessible.role: Accessible.Button
            Accessible.name: modelData.hasValue ? modelData.title + ", " + modelData.value : modelData.title
            onClicked: root.open(modelData.target)

            background: Item {
                Rectangle {
                    anchors.fill: parent
                    color: Theme.colors.onSurface
                    opacity: row.down ? 0.12 : row.hovered ? 0.05 : 0
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: Theme.colors.outline
                }
                FocusOutline { shown: row.visualFocus }
            }
            contentItem: Item {
                Row {
                    id: line
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    width: parent.width - 4
                    spacing: 8
                    StyledText {
                        id: titleText
                        anchors.verticalCenter: parent.verticalCenter
                        // A row positions only its shown items, so a row without
                        // a value has one gap less; the chevron stays at the end.
                        width: line.width - 20 - line.spacing * (valueText.visible ? 2 : 1) - valueText.width
                        role: "bodyLarge"
                        wrapMode: Text.Wrap
                        text: row.modelData.title
                        Accessible.ignored: true
                    }
                    StyledText {
                        id: valueText
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.modelData.hasValue
                        width: visible ? Math.min(Math.ceil(valueMetrics.advanceWidth) + 1, line.width / 2) : 0
                        role: "bodyMedium"
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                        color: row.modelData.primary ? Theme.colors.primary : Theme.colors.onSurfaceVariant
                        weight: row.modelData.primary ? Font.Bold : style.weight
                        text: row.modelData.value
                        Accessible.ignored: true
                    }
                    // The value's one-line width, which does not change as it wraps.
                    TextMetrics {
                        id: valueMetrics
                        font: valueText.font
                        text: row.modelData.value
                    }
                    Icon {
                        objectName: "profileRowChevron"
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_right"
                        size: 20
                        color: Theme.colors.onSurfaceVariant
                    }
                }
            }
        }
    }
}
