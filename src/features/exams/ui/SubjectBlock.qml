import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Exams
import Lumora.Design

// One subject as a large block: its picture, title, subtitle, facts and the
// actions to open its packages or to choose it.
Item {
    id: root

    required property SubjectChoiceModel model
    /// One entry of `SubjectChoiceModel.subjects`.
    required property var subject
    property bool compact: true

    readonly property bool stacked: SubjectTexts.stacks(Theme.textScale)

    implicitHeight: column.implicitHeight + 4

    Accessible.role: Accessible.Grouping
    Accessible.name: subject.label
    Accessible.selected: subject.chosen

    Column {
        id: column
        x: root.compact ? 2 : 0
        y: 2
        width: root.width - (root.compact ? 4 : 0)

        T.AbstractButton {
            id: picture
            objectName: "subjectPicture"
            width: parent.width
            height: root.compact ? 200 : 240
            Accessible.role: Accessible.Button
            Accessible.name: root.subject.pictureSpoken
            onClicked: root.model.openSubject(root.subject.areaId)

            SubjectArt {
                anchors.fill: parent
                areaId: root.subject.areaId
                areaLabel: root.subject.label
            }
            SelectedTag {
                visible: root.subject.chosen
                x: 16
                y: 16
                filled: false
            }
            Rectangle {
                anchors.fill: parent
                color: "#000000"
                opacity: picture.down ? 0.12 : picture.hovered ? 0.05 : 0
            }
        }
        Column {
            width: parent.width
            padding: 20
            spacing: 8

            StyledText {
                width: parent.width - 40
                style: Theme.text.headlineLarge
                size: 31
                spacing: -0.9
                wrapMode: Text.Wrap
                text: root.subject.label
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            StyledText {
                width: parent.width - 40
                style: Theme.text.bodyLarge
                size: 15
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: root.subject.subtitle
            }
            Item { width: 1; height: 4 }
            FactBox {
                width: parent.width - 40
                facts: root.subject.facts
                accessibleLabel: root.subject.factsSpoken
            }
            Item { width: 1; height: 4 }

            FilledButton {
                objectName: "showPackagesChosen"
                visible: root.subject.chosen
                width: parent.width - 40
                text: SubjectTexts.showPackages
                trailingIconName: "arrow_forward"
                onClicked: root.model.openSubject(root.subject.areaId)
            }
            Grid {
                id: actions
                visible: !root.subject.chosen
                width: parent.width - 40
                columns: root.stacked ? 1 : 2
                spacing: 10
                readonly property real cell: root.stacked ? width : (width - 10) / 2

                FilledButton {
                    objectName: "showPackages"
                    width: actions.cell
                    text: SubjectTexts.showPackages
                    contentItem: FitButtonLabel { text: SubjectTexts.showPackages; ink: Theme.components.filledButtonForeground }
                    onClicked: root.model.openSubject(root.subject.areaId)
                }
                OutlinedButton {
                    objectName: "chooseSubject"
                    width: actions.cell
                    text: SubjectTexts.choose
                    Accessible.name: root.subject.chooseSpoken
                    contentItem: FitButtonLabel { text: SubjectTexts.choose; ink: Theme.components.outlinedButtonForeground }
                    onClicked: root.model.selectExam(root.subject.areaId)
                }
            }
        }
    }

    // The frame: all four sides when compact, top and bottom otherwise.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        visible: root.compact
        border.width: 2
        border.color: Theme.colors.onSurface
    }
    Rectangle {
        visible: !root.compact
        width: parent.width
        height: 2
        color: Theme.colors.onSurface
    }
    Rectangle {
        visible: !root.compact
        y: parent.height - 2
        width: parent.width
        height: 2
        color: Theme.colors.onSurface
    }
}
