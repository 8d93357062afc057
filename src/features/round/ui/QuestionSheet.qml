import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The question block: kicker, prompt in the serif question type, the type's
// instruction, the hint box, the answer control and the help links.
Column {
    id: root

    property var question: ({})
    property var labels: ({})
    /// The answer control, set in the question typography.
    default property alias answers: typography.content
    signal hintRequested()
    signal solutionRequested()

    readonly property var kickerLook: DesignLabels.kickerStyle(Theme.text, Theme.colors)
    readonly property var promptStyle: Theme.questionText[question.promptStyle || "headlineSmall"]

    spacing: 12

    Label {
        width: root.width
        text: root.question.kicker || ""
        style: root.kickerLook.style
        color: root.kickerLook.color
        wrapMode: Text.Wrap
        Accessible.name: root.question.kickerSpoken || ""
    }
    Label {
        objectName: "prompt"
        width: root.width
        text: root.question.prompt || ""
        style: root.promptStyle
        wrapMode: Text.Wrap
        lineHeightMode: (root.question.promptLineHeight || 0) > 0 ? Text.ProportionalHeight : Text.FixedHeight
        lineHeight: (root.question.promptLineHeight || 0) > 0 ? root.question.promptLineHeight
                                                              : root.promptStyle.lineHeight * Theme.textScale
        Accessible.role: Accessible.Heading
    }
    Label {
        width: root.width
        text: root.question.instruction || ""
        style: Theme.text.bodyMedium
        color: Theme.colors.onSurfaceVariant
        wrapMode: Text.Wrap
    }
    Rectangle {
        visible: root.question.showHint === true
        width: root.width
        implicitHeight: hintText.implicitHeight + 24
        color: "transparent"
        border.width: 2
        border.color: Theme.colors.primary
        Accessible.role: Accessible.StaticText
        Accessible.name: root.question.hintSpoken || ""
        Text {
            id: hintText
            x: 12
            y: 12
            width: parent.width - 24
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: Theme.colors.onSurface
            font.family: Theme.questionText.bodyLarge.family
            font.pixelSize: Theme.questionText.bodyLarge.pixelSize * Theme.textScale
            text: (root.labels.hintKicker || "") + (root.question.hint || "")
            Accessible.ignored: true
        }
    }
    QuestionTypography {
        id: typography
        width: root.width
    }
    Flow {
        visible: root.question.showHelpLinks === true
        width: root.width
        spacing: 8
        TextButton {
            objectName: "hintLink"
            visible: root.question.showHintLink === true
            text: root.labels.hintLink || ""
            Accessible.name: root.labels.hintLinkSpoken || ""
            onClicked: root.hintRequested()
        }
        TextButton {
            objectName: "solutionLink"
            text: root.labels.solutionLink || ""
            Accessible.name: root.labels.solutionLinkSpoken || ""
            onClicked: root.solutionRequested()
        }
    }
}
