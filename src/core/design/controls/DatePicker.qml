import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import "Style.js" as Style

// A month grid, Monday first, with German month and weekday names and
// arrows to the neighbouring months; days outside `minimumDate` and
// `maximumDate` cannot be picked. `picked(date)` reports a tapped day, which
// also becomes `selectedDate`.
Column {
    id: root

    property alias selectedDate: calendar.selectedDate
    property alias minimumDate: calendar.minimumDate
    property alias maximumDate: calendar.maximumDate
    property alias today: calendar.today
    property string previousText: "Vorheriger Monat"
    property string nextText: "Nächster Monat"
    readonly property alias calendar: calendar
    readonly property real cell: 40

    signal picked(date date)

    spacing: 4

    MonthCalendar {
        id: calendar
    }

    Row {
        width: parent.width
        IconButton {
            iconName: "chevron_left"
            toolTip: root.previousText
            enabled: calendar.canGoBack
            onClicked: calendar.previousMonth()
        }
        Label {
            width: parent.width - 2 * Theme.metrics.iconButtonMinSize
            height: Theme.metrics.iconButtonMinSize
            text: calendar.title
            style: Theme.text.titleMedium
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }
        IconButton {
            iconName: "chevron_right"
            toolTip: root.nextText
            enabled: calendar.canGoForward
            onClicked: calendar.nextMonth()
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: calendar.weekdayNames
            Label {
                required property string modelData
                width: root.cell
                height: 32
                text: modelData
                style: Theme.text.labelMedium
                color: Theme.colors.onSurfaceVariant
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
        }
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 7

        Repeater {
            model: calendar.days
            T.AbstractButton {
                id: day
                required property var modelData
                required property int index
                width: root.cell
                height: root.cell
                enabled: modelData.enabled
                text: String(modelData.day)
                focusPolicy: Qt.NoFocus
                onClicked: {
                    calendar.select(index)
                    root.picked(calendar.selectedDate)
                }

                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.checkable: true
                Accessible.checked: modelData.selected

                contentItem: Label {
                    text: day.text
                    style: Theme.text.bodyMedium
                    horizontalAlignment: Text.AlignHCenter
                    color: day.modelData.selected ? Theme.components.segmentSelectedForeground
                        : !day.enabled ? Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)
                        : day.modelData.inMonth ? Theme.colors.onSurface : Theme.colors.onSurfaceVariant
                    opacity: day.modelData.inMonth || day.modelData.selected ? 1 : 0.6
                    Accessible.ignored: true
                }
                background: Rectangle {
                    color: day.modelData.selected ? Theme.components.segmentSelectedBackground : "transparent"
                    border.width: day.modelData.today && !day.modelData.selected ? Theme.metrics.borderWidth : 0
                    border.color: Theme.colors.primary
                    StateLayer {
                        hovered: day.enabled && day.hovered
                        pressed: day.enabled && day.down
                    }
                }
            }
        }
    }
}
