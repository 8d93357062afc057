import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The "Weiter lernen" list: bordered rows of label, value and chevron, each
// one button.
Rectangle {
    id: root

    /// HomeViewModel.todayRows.
    property var rows: []
    signal open(string target)

    color: Theme.colors.surface
    border.width: 2
    border.color: Theme.colors.onSurface
    implicitHeight: list.implicitHeight + 4

    Column {
        id: list
        x: 2
        y: 2
        width: root.width - 4

        Repeater {
            model: root.rows
            T.AbstractButton {
                id: row
                required property var modelData
                required property int index
                objectName: "todayRow_" + modelData.target
                width: list.width
                implicitHeight: Math.max(56, content.implicitHeight + 24)
                Accessible.role: Accessible.Button
                Accessible.name: modelData.spoken
                onClicked: root.open(modelData.target)

                background: Item {
                    Rectangle {
                        visible: row.index > 0
                        width: parent.width
                        height: 2
                        color: Theme.colors.onSurface
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: Theme.colors.onSurface
                        opacity: row.down ? 0.12 : row.hovered ? 0.05 : 0
                    }
                }
                contentItem: Item {
                    Accessible.ignored: true
                    Row {
                        id: content
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16
                        width: parent.width - 16 - 44
                        spacing: 12
                        StyledText {
                            id: label
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, content.width * 0.55)
                            style: Theme.text.titleSmall
                            wrapMode: Text.Wrap
                            text: row.modelData.label
                        }
                        StyledText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: content.width - label.width - 12
                            style: Theme.text.bodyMedium
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.Wrap
                            color: row.modelData.tone === "primary" ? Theme.colors.primary
                                 : row.modelData.tone === "correct" ? Theme.feedback.correct
                                 : Theme.colors.onSurfaceVariant
                            text: row.modelData.value
                        }
                    }
                    Icon {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_right"
                    }
                }
            }
        }
    }
}
