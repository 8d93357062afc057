import QtQuick
import Lumora.Theme
import Lumora.Design

// The streak-freeze card: stock as a title and two discs, the rules, and
// when the last freeze was used.
AppCard {
    id: root

    /// StreakCalendarModel.frist.
    property var frist: ({})
    readonly property var kickerLook: DesignLabels.kickerStyle(Typography.text, Theme.colors)

    accessibleName: [frist.kicker, frist.title, frist.explanation, frist.lastUsed].filter(t => !!t).join(". ")

    Column {
        spacing: 12
        Accessible.ignored: true

        Item {
            width: parent.width
            implicitHeight: Math.max(discs.height, heading.implicitHeight)
            Column {
                id: heading
                width: parent.width - discs.width - 8
                spacing: 2
                StyledText {
                    width: parent.width
                    style: root.kickerLook.style
                    color: root.kickerLook.color
                    text: root.frist.kicker ?? ""
                }
                StyledText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    style: Theme.text.titleMedium
                    text: root.frist.title ?? ""
                }
            }
            Row {
                id: discs
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 6
                Repeater {
                    model: 2
                    Rectangle {
                        required property int index
                        readonly property bool full: index < (root.frist.filled ?? 0)
                        objectName: full ? "fristDiscFull" : "fristDiscEmpty"
                        width: 32
                        height: 32
                        radius: 16
                        color: full ? Theme.feedback.gold : "transparent"
                        border.width: 1.5
                        border.color: full ? Theme.feedback.coinBorder : Theme.colors.outline
                        StyledText {
                            anchors.centerIn: parent
                            visible: parent.full
                            style: Theme.text.titleMedium
                            weight: Font.Bold
                            scaled: false
                            // The dark theme's coin text is gold itself.
                            color: Theme.dark ? Theme.colors.surface : Theme.feedback.coinText
                            text: "F"
                        }
                    }
                }
            }
        }
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            style: Theme.text.bodyMedium
            text: root.frist.explanation ?? ""
        }
        StyledText {
            objectName: "fristLastUsed"
            visible: text.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            style: Theme.text.bodySmall
            font.italic: true
            color: Theme.colors.onSurfaceVariant
            text: root.frist.lastUsed ?? ""
        }
    }
}
