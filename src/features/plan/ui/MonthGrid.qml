import QtQuick
import Lumora.Theme
import Lumora.Design

// One month, Monday first: the weekday header and a flow of day discs after
// the empty cells before day 1. Each day is one accessibility node.
Column {
    id: root

    /// StreakCalendarModel.
    required property QtObject model
    readonly property var metrics: model.gridMetrics(width)

    spacing: 4

    Row {
        Accessible.ignored: true
        Repeater {
            model: root.model.weekdayHeader
            StyledText {
                required property string modelData
                width: root.metrics.cellWidth
                horizontalAlignment: Text.AlignHCenter
                style: Theme.text.labelMedium
                size: 11
                weight: 700
                spacing: 1.0
                color: Theme.colors.onSurfaceVariant
                text: modelData
            }
        }
    }

    Grid {
        columns: 7
        Repeater {
            model: root.model.leadingBlanks
            Item {
                width: root.metrics.cellWidth
                height: root.metrics.cellHeight
                Accessible.ignored: true
            }
        }
        Repeater {
            model: root.model.days
            Item {
                id: cell
                required property var modelData
                readonly property string state_: modelData.state
                objectName: "day_" + modelData.day
                width: root.metrics.cellWidth
                height: root.metrics.cellHeight
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.spoken

                Rectangle {
                    anchors.centerIn: parent
                    width: root.metrics.disc
                    height: width
                    radius: width / 2
                    color: cell.state_ === "goal" ? Theme.colors.primary
                         : cell.state_ === "frist" ? Theme.feedback.gold : "transparent"
                    border.width: cell.state_ === "frist" ? 1.5 : cell.state_ === "today" ? cell.modelData.ring : 0
                    border.color: cell.state_ === "frist" ? Theme.feedback.coinBorder : Theme.colors.primary

                    StyledText {
                        anchors.centerIn: parent
                        width: parent.width - 4
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        style: Theme.text.bodyMedium
                        lineFactor: 1.0
                        weight: cell.state_ === "goal" || cell.state_ === "frist" || cell.state_ === "today"
                                ? Font.Bold : Font.Normal
                        color: cell.state_ === "goal" ? Theme.colors.onPrimary
                             : cell.state_ === "frist" ? (Theme.dark ? Theme.colors.surface : Theme.feedback.coinText)
                             : cell.state_ === "today" ? Theme.colors.primary
                             : cell.state_ === "missed" || cell.state_ === "future" ? Theme.colors.onSurfaceVariant
                             : Theme.colors.onSurface
                        opacity: cell.state_ === "future" ? 0.6 : 1
                        text: String(cell.modelData.day)
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
