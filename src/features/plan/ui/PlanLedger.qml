import QtQuick
import Lumora.Theme
import Lumora.Design

// The counts of the plan under a rule, one row each, and the closing line:
// the division into questions per study day, or why there is none.
Column {
    id: root

    /// StudyPlanModel.ledger.
    property var ledger: ({})

    Rectangle { width: root.width; height: 2; color: Theme.colors.onSurface }

    Repeater {
        model: root.ledger.rows ?? []
        Column {
            required property var modelData
            width: root.width
            Item {
                width: parent.width
                implicitHeight: Math.max(label.implicitHeight, value.implicitHeight) + 20
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.label + ": " + modelData.value
                StyledText {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - value.implicitWidth - 12
                    wrapMode: Text.Wrap
                    style: Theme.text.bodyLarge
                    text: modelData.label
                    Accessible.ignored: true
                }
                StyledText {
                    id: value
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    style: Theme.text.titleLarge
                    color: modelData.tone === "correct" ? Theme.feedback.correct : Theme.colors.onSurface
                    text: modelData.value
                    Accessible.ignored: true
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.colors.outlineVariant }
        }
    }

    Item { width: 1; height: 12 }

    StyledText {
        objectName: "ledgerClosing"
        visible: (root.ledger.closing ?? "") !== "division"
        width: root.width
        wrapMode: Text.Wrap
        style: root.ledger.closing === "none" ? Theme.text.bodyMedium : Theme.text.bodyLarge
        font.italic: root.ledger.closing === "none"
        color: root.ledger.closing === "none" ? Theme.colors.onSurfaceVariant
             : root.ledger.closing === "noDay" ? Theme.feedback.wrong : Theme.colors.onSurface
        text: root.ledger.closingText ?? ""
    }
    Flow {
        objectName: "ledgerDivision"
        visible: root.ledger.closing === "division"
        width: root.width
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: root.ledger.spoken ?? ""
        StyledText {
            height: perDay.height
            style: Theme.text.titleLarge
            text: root.ledger.division ?? ""
            Accessible.ignored: true
        }
        StyledText {
            id: perDay
            style: Theme.text.headlineLarge
            weight: Font.Bold
            color: Theme.colors.primary
            text: root.ledger.perDay ?? ""
            Accessible.ignored: true
        }
        StyledText {
            height: perDay.height
            style: Theme.text.bodyLarge
            font.italic: true
            color: Theme.colors.onSurfaceVariant
            text: root.ledger.perDayCaption ?? ""
            Accessible.ignored: true
        }
    }
}
