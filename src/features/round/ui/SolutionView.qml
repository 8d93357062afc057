import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Catalog

// The correct solution: a heading and one checked line per entry.
Column {
    id: root

    /// {heading, entries}
    property var solution: ({})

    spacing: 2

    Label {
        text: root.solution.heading || ""
        style: Theme.text.labelLarge
        color: Theme.feedback.correct
        bottomPadding: 2
        Accessible.role: Accessible.Heading
    }
    Repeater {
        model: root.solution.entries || []
        delegate: Row {
            required property string modelData
            width: root.width
            spacing: 8
            Icon { y: 3; name: "check"; size: 16; color: Theme.feedback.correct }
            MarkupText {
                width: root.width - 24
                markup: parent.modelData
                style: Theme.questionText.bodyLarge
            }
        }
    }
}
