import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The quick starts in a bordered box, one per row; the last training's
// entry is inverted.
Rectangle {
    id: root

    property var shortcuts: []
    property bool enabled: true
    signal startRequested(int index)

    color: "transparent"
    border.width: 2
    border.color: Theme.colors.onSurface
    implicitHeight: column.implicitHeight + 4

    Column {
        id: column
        x: 2
        y: 2
        width: root.width - 4
        Repeater {
            model: root.shortcuts
            Rectangle {
                id: entry
                required property var modelData
                required property int index
                width: column.width
                height: texts.implicitHeight + 24 + (index > 0 ? 2 : 0)
                color: modelData.inverted ? Theme.colors.onSurface : Theme.colors.surface
                readonly property color ink: modelData.inverted ? Theme.colors.surface : Theme.colors.onSurface

                Accessible.role: Accessible.Button
                Accessible.name: modelData.accessible
                Accessible.onPressAction: if (root.enabled) root.startRequested(index)

                Rectangle {
                    visible: entry.index > 0
                    width: parent.width
                    height: 2
                    color: Theme.colors.onSurface
                }
                Column {
                    id: texts
                    x: 16
                    y: 12 + (entry.index > 0 ? 2 : 0)
                    width: parent.width - 32 - 32
                    StyledText {
                        wrapMode: Text.Wrap
                        width: parent.width
                        text: entry.modelData.heading
                        style: Theme.text.titleMedium
                        color: entry.ink
                        Accessible.ignored: true
                    }
                    StyledText {
                        wrapMode: Text.Wrap
                        width: parent.width
                        text: entry.modelData.label
                        style: Theme.text.bodyMedium
                        color: entry.ink
                        opacity: entry.modelData.inverted ? 0.86 : 1
                        Accessible.ignored: true
                    }
                }
                Icon {
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: texts.verticalCenter }
                    name: "arrow_forward"
                    color: entry.ink
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: root.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.startRequested(entry.index)
                }
            }
        }
    }
}
