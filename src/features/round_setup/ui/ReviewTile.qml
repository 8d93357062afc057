import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Catalog
import Lumora.Round

// One question of the round in the review: the prompt with the outcome;
// a tap opens the given answer, the solution and the reasoning.
Item {
    id: root

    property var entry: ({})
    property bool expanded: false
    signal openSourceRequested()

    implicitHeight: column.implicitHeight + 24 + 1

    Accessible.role: Accessible.Button
    Accessible.name: (root.entry.prompt || "")
    Accessible.onPressAction: root.expanded = !root.expanded

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.expanded = !root.expanded
    }

    QuestionTypography {
        id: column
        x: 16
        y: 12
        width: root.width - 32

        Column {
            spacing: 8

            StyledText {
                wrapMode: Text.Wrap
                width: column.width
                text: root.entry.prompt || ""
                style: Theme.questionText.bodyLarge
                maximumLineCount: root.expanded ? 1000 : 3
                elide: root.expanded ? Text.ElideNone : Text.ElideRight
            }
            OutcomeBadge {
                visible: !root.expanded
                outcome: root.entry.outcome === undefined ? 4 : root.entry.outcome
            }
            StyledText {
                wrapMode: Text.Wrap
                visible: root.expanded
                width: column.width
                text: root.entry.answerLine || ""
                style: Theme.questionText.bodyMedium
            }
            SolutionView {
                objectName: "reviewSolution"
                visible: root.expanded
                width: column.width
                solution: root.expanded ? (root.entry.solution || ({})) : ({})
            }
            LegalInfoPanel {
                visible: root.expanded
                width: column.width
                legal: root.entry.legal || ({})
                onOpenSourceRequested: root.openSourceRequested()
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.outline
    }
}
