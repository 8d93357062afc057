import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Catalog
import Lumora.Avatar
import Lumora.Round

// What follows a recorded answer: the verdict block, the typed answer, the
// solution for the types that do not mark their options, and the legal notes.
Column {
    id: root

    property var feedback: ({})
    property var solution: ({})
    property var labels: ({})
    /// The learner's worn avatar beside the verdict.
    property string avatarId: ""
    property bool canReport: false

    signal openSourceRequested()
    signal reportRequested()

    spacing: 16
    Accessible.role: Accessible.Grouping
    Accessible.name: (feedback.headline || "") + " " + (feedback.detail || "")

    Rectangle {
        id: verdict
        objectName: "verdict"
        readonly property bool wide: RoundLayout.verdictWide(root.width, Theme.textScale)
        readonly property real rightMargin: wide ? 124 : 18
        width: root.width
        implicitHeight: verdictTexts.implicitHeight + 36
        color: root.feedback.color || "transparent"
        clip: true

        Column {
            id: verdictTexts
            x: 18
            y: 18
            width: verdict.width - 18 - verdict.rightMargin
            spacing: 6
            Text {
                width: parent.width
                text: root.feedback.headline || ""
                textFormat: Text.PlainText
                color: "white"
                font.family: Theme.text.displaySmall.family
                font.weight: Font.Bold
                font.pixelSize: 46
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: parent.width
                text: root.feedback.detail || ""
                textFormat: Text.PlainText
                color: "white"
                wrapMode: Text.Wrap
                font.family: Theme.text.bodyLarge.family
                font.pixelSize: 15 * Theme.textScale
            }
            CoinPill {
                visible: (root.feedback.coins || 0) > 0
                amount: root.feedback.coins || 0
                note: root.labels.coinsNote || ""
            }
        }
        // Stands out past the right edge so that the box's clip cuts it.
        CharacterView {
            objectName: "verdictAvatar"
            visible: verdict.wide
            enabled: false
            x: verdict.width - width + 34
            y: 0
            width: 190
            height: 264
            avatarId: root.avatarId
            mood: root.feedback.mood === undefined ? CharacterMood.Idle : root.feedback.mood
            animate: true
            backdrop: false
            reducedMotion: Theme.reducedMotion
        }
    }
    Column {
        visible: root.feedback.showGivenAnswer === true
        width: root.width
        spacing: 4
        Label {
            text: root.labels.givenAnswer || ""
            style: Theme.text.labelMedium
            font.weight: Font.Bold
            font.letterSpacing: 1.6
            color: Theme.colors.onSurfaceVariant
            Accessible.role: Accessible.Heading
        }
        Text {
            width: root.width
            text: root.feedback.givenAnswer || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.colors.onSurface
            font.family: Theme.questionText.bodyLarge.family
            font.pixelSize: Theme.questionText.bodyLarge.pixelSize * Theme.textScale
        }
    }
    QuestionTypography {
        visible: root.feedback.showSolution === true
        width: root.width
        SolutionView { solution: root.solution }
    }
    Rectangle { width: root.width; height: 2; color: Theme.colors.onSurface }
    LegalInfoPanel {
        width: root.width
        legal: root.feedback.legal || ({})
        onOpenSourceRequested: root.openSourceRequested()
    }
    TextButton {
        objectName: "feedbackReport"
        visible: root.canReport
        anchors.right: parent.right
        iconName: "flag"
        text: root.labels.report || ""
        onClicked: root.reportRequested()
    }
}
