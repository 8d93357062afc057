import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Design

// One day of the statement: its header with the closing balance (or
// "vorgemerkt"), then its rows, newest first.
ColumnLayout {
    id: root

    property var day: ({})
    property var toneColor: tone => Theme.colors.onSurface
    readonly property var labelLook: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)

    spacing: 0

    RowLayout {
        objectName: "dayHeader"
        Layout.fillWidth: true
        Layout.topMargin: 18
        Layout.bottomMargin: 4
        spacing: 12
        Accessible.role: Accessible.Heading
        Accessible.name: root.day.label + ", " + root.day.closingPrefix + root.day.closingValue

        StyledText {
            Layout.fillWidth: true
            style: root.labelLook.style
            size: 13
            color: root.day.today ? Theme.colors.primary : Theme.colors.onSurfaceVariant
            text: root.day.label
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Row {
            StyledText {
                role: "bodyMedium"
                font.italic: root.day.allPending
                color: root.day.allPending ? Theme.feedback.coinText : Theme.colors.onSurfaceVariant
                text: root.day.closingPrefix
                Accessible.ignored: true
            }
            StyledText {
                visible: !root.day.allPending
                role: "bodyMedium"
                weight: Font.Bold
                text: root.day.closingValue
                Accessible.ignored: true
            }
        }
    }

    Repeater {
        model: root.day.entries
        Item {
            id: entry
            required property var modelData
            objectName: "entryRow"
            Layout.fillWidth: true
            implicitHeight: line.implicitHeight + 16
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.spoken

            RowLayout {
                id: line
                y: 8
                width: parent.width
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    StyledText {
                        Layout.fillWidth: true
                        role: "bodyLarge"
                        font.italic: entry.modelData.pending
                        font.strikeout: entry.modelData.rejected
                        color: root.toneColor(entry.modelData.labelTone)
                        text: entry.modelData.label
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                    StyledText {
                        visible: entry.modelData.rejected
                        Layout.fillWidth: true
                        role: "bodySmall"
                        color: Theme.feedback.wrong
                        text: entry.modelData.rejectedLine
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                }
                StyledText {
                    Layout.alignment: Qt.AlignTop
                    role: "titleMedium"
                    font.italic: entry.modelData.pending
                    font.strikeout: entry.modelData.rejected
                    color: root.toneColor(entry.modelData.amountTone)
                    text: entry.modelData.amount
                    Accessible.ignored: true
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.colors.outlineVariant
            }
        }
    }
}
