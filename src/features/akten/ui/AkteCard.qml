import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One Akte of the overview: the folder with its stamps, title, subtitle,
// one dot per stage and the stamps line, and the "ABGESCHL." stamp once the
// Akte is completed. One button for screen readers.
T.AbstractButton {
    id: root

    /// One entry of AktenViewModel's cards.
    property var card: ({})
    property string completedStamp

    implicitHeight: Math.max(60 * 0.78, body.implicitHeight) + 24 + 1
    Accessible.role: Accessible.Button
    Accessible.name: card.spoken ?? ""

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.colors.onSurface
            opacity: root.down ? 0.12 : root.hovered ? 0.05 : 0
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.colors.outline
        }
    }
    contentItem: Item {
        Accessible.ignored: true
        FolderIllustration {
            id: folder
            y: 12
            width: 60
            stamped: root.card.stamps ?? 0
            total: root.card.stageCount ?? 0
        }
        Column {
            id: body
            x: folder.width + 14
            y: 12
            width: parent.width - x - 14 - side.width
            spacing: 4
            StyledText {
                width: parent.width
                role: "titleMedium"
                wrapMode: Text.Wrap
                text: root.card.title ?? ""
            }
            StyledText {
                width: parent.width
                role: "bodySmall"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: root.card.subtitle ?? ""
            }
            Row {
                spacing: 4
                Repeater {
                    model: root.card.dots ?? []
                    Rectangle {
                        required property var modelData
                        anchors.verticalCenter: parent.verticalCenter
                        width: 11
                        height: 11
                        radius: 5.5
                        color: modelData ? Theme.colors.primary : "transparent"
                        border.width: modelData ? 0 : 1.5
                        border.color: Theme.colors.onSurfaceVariant
                    }
                }
                Item { width: 4; height: 1 }
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    role: "labelMedium"
                    weight: Font.Bold
                    color: (root.card.anyStamped ?? false) ? Theme.colors.primary : Theme.colors.onSurfaceVariant
                    text: root.card.stampsLine ?? ""
                }
            }
        }
        Item {
            id: side
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            StampMark {
                objectName: "akteCompletedStamp"
                visible: root.card.completed ?? false
                anchors.centerIn: parent
                size: 48
                label: root.completedStamp
            }
            Icon {
                visible: !(root.card.completed ?? false)
                anchors.centerIn: parent
                name: "chevron_right"
                color: Theme.colors.onSurfaceVariant
            }
        }
    }
}
