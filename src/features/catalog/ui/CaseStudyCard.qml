import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The case text of a question that belongs to a case study, on case-file
// paper; opens and closes, initially open.
Rectangle {
    id: root

    /// {title, subtitle, text} from the detail model.
    property var caseStudy: ({})
    property bool expanded: true

    color: Theme.feedback.paper
    border.width: 1
    border.color: Theme.colors.onSurface
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width

        T.ItemDelegate {
            id: header
            width: parent.width
            implicitHeight: headerTexts.implicitHeight + 24
            Accessible.role: Accessible.Button
            Accessible.name: (root.caseStudy.title || "") + ", " + (root.caseStudy.subtitle || "")
            onClicked: root.expanded = !root.expanded
            background: Item {}
            contentItem: Item {
                Icon {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: "description"
                    color: Theme.colors.onSurface
                }
                Column {
                    id: headerTexts
                    x: 56
                    y: 12
                    width: parent.width - 104
                    spacing: 2
                    StyledText { wrapMode: Text.Wrap; width: parent.width; text: root.caseStudy.title || ""; style: Theme.text.titleSmall }
                    StyledText {
                        wrapMode: Text.Wrap
                        width: parent.width
                        text: root.caseStudy.subtitle || ""
                        style: Theme.text.bodySmall
                        color: Theme.colors.onSurfaceVariant
                    }
                }
                Icon {
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    name: root.expanded ? "expand_less" : "expand_more"
                    color: Theme.colors.onSurfaceVariant
                }
            }
        }
        TextEdit {
            visible: root.expanded
            x: 16
            width: parent.width - 32
            height: visible ? implicitHeight + 16 : 0
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: root.caseStudy.text || ""
            color: Theme.colors.onSurface
            selectionColor: Theme.feedback.highlight
            font.family: Theme.questionText.bodyLarge.family
            font.pixelSize: Theme.questionText.bodyLarge.pixelSize * Theme.textScale
            font.weight: Theme.questionText.bodyLarge.weight
        }
    }
}
