import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One stage of an Akte (or its final round): the "ERLEDIGT" stamp or a
// lock or empty circle, heading, questions, best result, the lock note and
// the start button. The border takes the primary colour on the next stage.
AppCard {
    id: root

    /// One entry of AkteDetailViewModel.stages (or its finalRound).
    property var tile: ({})
    property string doneStamp
    signal start()

    borderColor: (tile.next ?? false) ? Theme.colors.primary : Theme.colors.onSurface
    accessibleName: [tile.heading ?? "", tile.line ?? "", tile.best ?? "", tile.lockedNote ?? ""]
                        .filter(t => t.length > 0).join(", ")
    padding: 14

    Item {
        implicitHeight: Math.max(56, texts.implicitHeight, action.visible ? action.implicitHeight : 0)

        Item {
            id: lead
            width: 56
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            StampMark {
                visible: root.tile.stamped ?? false
                anchors.centerIn: parent
                size: 52
                label: root.doneStamp
            }
            Icon {
                visible: !(root.tile.stamped ?? false)
                anchors.centerIn: parent
                size: 32
                name: (root.tile.locked ?? false) ? "lock" : "radio_button_unchecked"
                color: Theme.colors.onSurfaceVariant
            }
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            x: lead.width + 12
            width: parent.width - x - (action.visible ? action.width + 12 : 0)
            spacing: 2
            StyledText {
                width: parent.width
                role: "titleSmall"
                wrapMode: Text.Wrap
                text: root.tile.heading ?? ""
            }
            StyledText {
                width: parent.width
                role: "bodyMedium"
                wrapMode: Text.Wrap
                text: root.tile.line ?? ""
            }
            StyledText {
                visible: text.length > 0
                width: parent.width
                role: "bodySmall"
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: root.tile.best ?? ""
            }
            StyledText {
                visible: text.length > 0
                width: parent.width
                role: "bodySmall"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: root.tile.lockedNote ?? ""
            }
        }
        Item {
            id: action
            visible: (root.tile.button ?? "none") !== "none"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: (root.tile.button === "filled" ? filled : outlined).implicitWidth
            implicitHeight: (root.tile.button === "filled" ? filled : outlined).implicitHeight
            width: implicitWidth
            height: implicitHeight
            FilledButton {
                id: filled
                objectName: "stageStart_" + (root.tile.number ?? 0)
                visible: root.tile.button === "filled"
                text: root.tile.buttonText ?? ""
                onClicked: root.start()
            }
            OutlinedButton {
                id: outlined
                objectName: "stageAgain_" + (root.tile.number ?? 0)
                visible: root.tile.button === "outlined"
                text: root.tile.buttonText ?? ""
                onClicked: root.start()
            }
        }
    }
}
