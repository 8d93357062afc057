import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.RoundSetup

// The subject question before a round that needs one: one button per
// subject; closing the sheet starts nothing.
BottomSheet {
    id: root

    property QtObject session
    property var launcher
    property string configJson

    showDragHandle: false

    SubjectChoices {
        id: choices
        session: root.session
        launcher: root.launcher
    }

    function ask(json) {
        root.configJson = json
        root.open()
    }

    contentItem: Column {
        spacing: 12
        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, closeButton.implicitHeight)
            ScreenText {
                id: heading
                anchors { left: parent.left; right: closeButton.left; verticalCenter: parent.verticalCenter }
                text: choices.title
                style: Theme.text.headlineSmall
                Accessible.role: Accessible.Heading
            }
            IconButton {
                id: closeButton
                anchors.right: parent.right
                iconName: "close"
                toolTip: choices.closeLabel
                onClicked: root.close()
            }
        }
        Repeater {
            model: choices.subjects
            OutlinedButton {
                required property var modelData
                width: parent.width
                text: modelData.label
                onClicked: {
                    root.close()
                    choices.choose(modelData.id, root.configJson)
                }
            }
        }
    }
}
