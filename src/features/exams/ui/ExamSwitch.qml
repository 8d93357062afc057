import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Exams
import Lumora.Design

// The app-bar button with the chosen subject; it opens the picker. Nothing
// (a box of size zero) while no subject is chosen.
Item {
    id: root

    required property QtObject session

    implicitWidth: choice.anyChosen ? button.implicitWidth : 0
    implicitHeight: choice.anyChosen ? button.implicitHeight : 0
    visible: choice.anyChosen

    SubjectChoiceModel {
        id: choice
        session: root.session
    }

    TextButton {
        id: button
        objectName: "examSwitchButton"
        anchors.fill: parent
        text: choice.chosenLabel
        Accessible.name: choice.switchSpoken
        contentItem: Row {
            spacing: 6
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "swap_horiz"
                size: 20
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                style: Theme.text.labelLarge
                font.underline: true
                text: choice.chosenLabel
                Accessible.ignored: true
            }
        }
        onClicked: picker.open(undefined)
    }

    SubjectPicker {
        id: picker
        session: root.session
    }
}
