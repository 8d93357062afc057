import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The entry to the Akten under "Aktenlauf": the Akte shown with its stage
// squares and the stamps collected; one button that opens the Akten.
Column {
    id: root

    /// PlayViewModel.akten.
    property var akten: ({})
    property string heading
    signal open()

    spacing: 12

    RuleLabel {
        width: root.width
        text: root.heading
    }
    T.AbstractButton {
        id: row
        objectName: "aktenRow"
        width: root.width
        implicitHeight: Math.max(76, texts.implicitHeight + 28)
        Accessible.role: Accessible.Button
        Accessible.name: root.akten.spoken ?? ""
        onClicked: root.open()

        background: Rectangle {
            color: Theme.colors.surface
            border.width: 2
            border.color: Theme.colors.onSurface
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                color: Theme.colors.onSurface
                opacity: row.down ? 0.12 : row.hovered ? 0.05 : 0
            }
        }
        contentItem: Item {
            Accessible.ignored: true
            Rectangle {
                id: folder
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                color: Theme.colors.onSurface
                Icon {
                    anchors.centerIn: parent
                    name: "folder_open"
                    color: Theme.colors.surface
                }
            }
            Column {
                id: texts
                anchors.verticalCenter: parent.verticalCenter
                x: folder.x + folder.width + 14
                width: parent.width - x - 44
                spacing: 6
                StyledText {
                    width: parent.width
                    style: Theme.text.titleSmall
                    weight: Font.Bold
                    wrapMode: Text.Wrap
                    text: root.akten.title ?? ""
                }
                Row {
                    visible: (root.akten.squares ?? []).length > 0
                    spacing: 4
                    Repeater {
                        model: root.akten.squares ?? []
                        Rectangle {
                            required property var modelData
                            width: 12
                            height: 12
                            color: modelData ? Theme.colors.primary : "transparent"
                            border.width: modelData ? 0 : 1.5
                            border.color: Theme.colors.onSurfaceVariant
                        }
                    }
                }
                StyledText {
                    width: parent.width
                    style: Theme.text.bodySmall
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.Wrap
                    text: root.akten.figures ?? ""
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
