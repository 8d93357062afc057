import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop

// The large preview of one avatar: the portrait in the flag frame, what it
// is and what the learner can do with it. The page only reports the choice;
// whoever opened it carries it out.
Rectangle {
    id: screen
    objectName: "avatarPreviewScreen"

    property QtObject session
    property string cosmeticId

    /// "buy", "coins" or "equip".
    signal chosen(string choice)
    signal closeRequested()

    color: Theme.pageBackground

    AvatarPreviewModel {
        id: vm
        session: screen.session
        cosmeticId: screen.cosmeticId
    }

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 64

        IconButton {
            objectName: "previewClose"
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            iconName: "close"
            toolTip: vm.closeTooltip
            Accessible.name: vm.closeTooltip
            onClicked: screen.closeRequested()
        }
        StyledText {
            anchors.centerIn: parent
            role: "labelLarge"
            spacing: 2.0
            text: vm.title
            Accessible.role: Accessible.Heading
            Accessible.name: vm.spokenTitle
        }
        CoinBalance {
            objectName: "previewBalance"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            compact: true
            figures: vm.coinBalance
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.metrics.borderWidth
            color: Theme.components.border
        }
    }

    StyledText {
        objectName: "previewNotFound"
        visible: !vm.found
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 24 }
        horizontalAlignment: Text.AlignHCenter
        role: "titleMedium"
        wrapMode: Text.Wrap
        text: vm.notFoundText
    }

    Flickable {
        id: body
        objectName: "previewBody"
        visible: vm.found
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: actionBar.top }
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 24
            y: 24
            width: body.width - 48
            spacing: 12

            PortraitFrame {
                id: portrait
                objectName: "previewPortrait"
                anchors.horizontalCenter: parent.horizontalCenter
                width: vm.portraitWidth(body.width, body.height)
                height: implicitHeight
                flagStripes: true

                CharacterView {
                    anchors.fill: parent
                    avatarId: vm.found ? screen.cosmeticId : ""
                    mood: CharacterMood.Happy
                    animate: true
                    backdrop: false
                    reducedMotion: Theme.reducedMotion
                    semanticLabel: vm.portraitLabel
                }
            }
            StyledText {
                objectName: "previewKicker"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                readonly property var look: DesignLabels.kickerStyle(Theme.text, Theme.colors)
                style: look.style
                color: look.color
                text: vm.kicker
            }
            StyledText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headlineSmall"
                wrapMode: Text.Wrap
                text: vm.name
                Accessible.role: Accessible.Heading
                Accessible.name: vm.name
            }
            StyledText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "bodyLarge"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: vm.description
            }
        }
    }

    Rectangle {
        id: actionBar
        objectName: "previewActionBar"
        visible: vm.found
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: visible ? actions.height + 32 : 0
        color: Theme.pageBackground

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Theme.colors.onSurface
        }

        Column {
            id: actions
            y: 16
            x: (parent.width - width) / 2
            width: Math.min(520, parent.width - 32)
            spacing: 8

            Repeater {
                model: vm.rows
                LabelValueRow {
                    required property var modelData
                    width: actions.width
                    label: modelData.label
                    value: modelData.value
                    valueColor: modelData.tone === "missing"
                                ? ShopWidgets.missingCoinsColor(Theme.dark, Theme.feedback)
                                : modelData.tone === "after" ? Theme.feedback.correct : Theme.colors.onSurface
                }
            }
            StyledText {
                objectName: "previewNote"
                visible: vm.note.length > 0
                width: actions.width
                role: "bodySmall"
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: vm.note
            }
            FilledButton {
                objectName: "previewAction"
                visible: vm.buttonFilled
                width: actions.width
                text: vm.buttonLabel
                enabled: vm.buttonEnabled
                onClicked: screen.chosen(vm.choice)
            }
            OutlinedButton {
                objectName: "previewOutlinedAction"
                visible: !vm.buttonFilled
                width: actions.width
                text: vm.buttonLabel
                enabled: vm.buttonEnabled
                onClicked: screen.chosen(vm.choice)
            }
        }
    }
}
