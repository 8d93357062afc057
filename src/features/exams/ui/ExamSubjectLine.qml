import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Exams

// The "FACH" line at the foot of the home screen: the chosen subject and a
// "Wechseln" action that opens the picker. Nothing while no subject is
// chosen; stacked above a text scale of 1.3.
Item {
    id: root

    required property QtObject session
    readonly property bool stacked: SubjectTexts.stacks(Theme.textScale)
    readonly property var kickerLook: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)

    visible: choice.anyChosen
    implicitHeight: choice.anyChosen ? grid.implicitHeight + 10 : 0

    SubjectChoiceModel {
        id: choice
        session: root.session
    }

    Grid {
        id: grid
        width: root.width
        columns: root.stacked ? 1 : 3
        columnSpacing: 12
        rowSpacing: 4
        verticalItemAlignment: Grid.AlignVCenter

        StyledText {
            style: root.kickerLook.style
            color: root.kickerLook.color
            spacing: 1.6
            text: SubjectTexts.lineKicker
            Accessible.ignored: true
        }
        StyledText {
            objectName: "subjectLineLabel"
            width: root.stacked ? grid.width
                                : Math.max(0, grid.width - grid.children[0].implicitWidth - change.implicitWidth - 24)
            style: Theme.text.titleLarge
            wrapMode: Text.Wrap
            text: choice.chosenLabel
            Accessible.role: Accessible.StaticText
            Accessible.name: choice.lineSpoken
        }
        TextButton {
            id: change
            objectName: "subjectLineChange"
            text: SubjectTexts.change
            Accessible.name: SubjectTexts.changeSpoken
            onClicked: picker.open(undefined)
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.colors.onSurface
    }

    SubjectPicker {
        id: picker
        session: root.session
    }
}
