import QtQuick
import Lumora.Theme
import Lumora.Design

// A sheet of a tear-off calendar showing the exam date, or "?" without one.
// Its texts keep their size at every text scale.
Item {
    id: root

    /// StudyPlanModel.sheet: band, day, weekday, year.
    property var sheet: ({})

    implicitWidth: 122
    implicitHeight: page.height + 6 + 4
    width: 122
    Accessible.ignored: true

    // The hard shadow.
    Rectangle {
        x: 4
        y: 6 + 4
        width: page.width
        height: page.height
        color: Theme.colors.outlineVariant
    }
    Rectangle {
        id: page
        y: 6
        width: 122
        height: column.implicitHeight + 16
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.colors.onSurface

        Column {
            id: column
            width: parent.width
            spacing: 4
            Rectangle {
                x: 1
                y: 1
                width: parent.width - 2
                height: 28
                color: Theme.colors.primary
                StyledText {
                    anchors.centerIn: parent
                    style: Theme.text.labelLarge
                    size: 12
                    weight: Font.Bold
                    spacing: 2
                    scaled: false
                    color: Theme.colors.onPrimary
                    text: root.sheet.band ?? ""
                }
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                style: Theme.text.displayMedium
                size: 62
                weight: Font.Bold
                lineFactor: 1.0
                scaled: false
                text: root.sheet.day ?? ""
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text.length > 0
                style: Theme.text.labelMedium
                size: 11
                weight: Font.Bold
                spacing: 1.8
                scaled: false
                text: root.sheet.weekday ?? ""
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text.length > 0
                style: Theme.text.bodyMedium
                size: 13
                font.italic: true
                scaled: false
                color: Theme.colors.onSurfaceVariant
                text: root.sheet.year ?? ""
            }
        }
    }
    // The binder rings reach above the sheet.
    Repeater {
        model: [26, 86]
        Rectangle {
            required property int modelData
            x: modelData - 5
            y: 0
            width: 10
            height: 14
            radius: 5
            color: Theme.colors.onSurface
        }
    }
}
