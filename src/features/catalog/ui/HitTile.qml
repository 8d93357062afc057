import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One row of the hit list: status icon, prompt (3 lines at most), the meta
// line, the favourite star and the review flag; one button for screen readers.
T.ItemDelegate {
    id: root

    required property string questionId
    required property string prompt
    required property string meta
    required property string accessible
    required property string statusIcon
    required property string statusTone
    required property bool favorite
    required property bool needsReview
    required property bool selected

    readonly property color toneColor: statusTone === "wrong" ? Theme.feedback.wrong
                                     : statusTone === "partial" ? Theme.feedback.partial
                                     : statusTone === "info" ? Theme.feedback.info
                                     : statusTone === "correct" ? Theme.feedback.correct
                                     : Theme.colors.onSurfaceVariant

    implicitHeight: Math.max(56, texts.implicitHeight + 24)
    Accessible.role: Accessible.Button
    Accessible.name: accessible

    background: Rectangle {
        color: root.selected ? Theme.colors.primaryContainer
               : root.hovered ? Theme.colors.surfaceContainerLow : "transparent"
        Rectangle {
            visible: root.selected
            width: 3
            height: parent.height
            color: Theme.colors.primary
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.colors.outline
        }
    }

    contentItem: Item {
        Icon {
            id: status
            x: 12
            y: 14
            name: root.statusIcon
            size: 20
            color: root.toneColor
        }
        Column {
            id: texts
            x: 44
            y: 12
            width: parent.width - x - marks.width - 12
            spacing: 4
            StyledText {
                wrapMode: Text.Wrap
                width: parent.width
                text: root.prompt
                style: Theme.questionText.bodyLarge
                maximumLineCount: 3
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            StyledText {
                wrapMode: Text.Wrap
                width: parent.width
                text: root.meta
                style: Theme.text.bodySmall
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                Accessible.ignored: true
            }
        }
        Row {
            id: marks
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: 14
            spacing: 4
            Icon {
                visible: root.favorite
                name: "star"
                size: 20
                color: "#E2A93B"
            }
            Icon {
                visible: root.needsReview
                name: "flag"
                size: 18
                color: Theme.feedback.partial
            }
        }
    }
}
