import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Round

// A typed answer matched no accepted wording: the learner judges it.
AppCard {
    id: root

    property var solution: ({})
    property var labels: ({})
    property bool busy: false
    signal judged(bool accepted)

    color: Theme.feedback.partialContainer
    borderColor: Theme.feedback.partial

    Column {
        spacing: 12
        Label {
            width: parent.width
            text: root.labels.selfTitle || ""
            style: Theme.text.titleSmall
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            text: root.labels.selfText || ""
            style: Theme.text.bodyMedium
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1.2
        }
        QuestionTypography {
            width: parent.width
            SolutionView { solution: root.solution }
        }
        Flow {
            width: parent.width
            spacing: 8
            OutlinedButton {
                objectName: "selfNo"
                text: root.labels.selfNo || ""
                enabled: !root.busy
                onClicked: root.judged(false)
            }
            FilledButton {
                objectName: "selfYes"
                text: root.labels.selfYes || ""
                enabled: !root.busy
                onClicked: root.judged(true)
            }
        }
    }
}
