import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Plan

// The goal streak: the current streak with today's progress, the month
// calendar the learner pages through, the legend and the freeze card. The
// page only reads; the month shown is its one piece of state.
Rectangle {
    id: screen
    objectName: "streakCalendarScreen"

    required property QtObject session
    property var params: ({})
    readonly property var sectionLook: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)

    color: Theme.pageBackground

    StreakCalendarModel {
        id: vm
        session: screen.session
    }

    PlanBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onBack: vm.back()
    }

    Flickable {
        id: scroller
        objectName: "streakScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            x: 16
            y: 20
            width: scroller.width - 32
            maxWidth: 720

            Column {
                id: content
                spacing: 20

                Item {
                    id: head
                    objectName: "streakHead"
                    width: content.width
                    implicitHeight: Math.max(figure.implicitHeight, lines.implicitHeight)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: vm.head.spoken ?? ""

                    StyledText {
                        id: figure
                        objectName: "streakFigure"
                        style: Theme.text.headlineLarge
                        size: 64
                        lineFactor: 0.95
                        weight: Font.Bold
                        color: Theme.colors.primary
                        text: vm.head.figure ?? ""
                        Accessible.ignored: true
                    }
                    Column {
                        id: lines
                        anchors.verticalCenter: parent.verticalCenter
                        x: figure.implicitWidth + 16
                        width: parent.width - x
                        spacing: 4
                        Accessible.ignored: true
                        StyledText {
                            width: parent.width
                            style: screen.sectionLook.style
                            color: screen.sectionLook.color
                            text: vm.head.label ?? ""
                        }
                        StyledText {
                            width: parent.width
                            wrapMode: Text.Wrap
                            style: Theme.text.bodyLarge
                            font.italic: true
                            text: vm.head.progress ?? ""
                        }
                        StyledText {
                            objectName: "bestLine"
                            visible: text.length > 0
                            width: parent.width
                            style: Theme.text.bodySmall
                            color: Theme.colors.onSurfaceVariant
                            text: vm.head.best ?? ""
                        }
                    }
                }

                Column {
                    width: content.width
                    spacing: 8
                    Rectangle { width: parent.width; height: 2; color: Theme.colors.onSurface }
                    Item {
                        width: parent.width
                        height: Theme.metrics.iconButtonMinSize
                        IconButton {
                            id: previous
                            objectName: "previousMonth"
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            iconName: "chevron_left"
                            toolTip: vm.previousTip
                            enabled: vm.canGoBack
                            onClicked: vm.previousMonth()
                        }
                        StyledText {
                            objectName: "monthTitle"
                            anchors { left: previous.right; right: next.left; verticalCenter: parent.verticalCenter }
                            horizontalAlignment: Text.AlignHCenter
                            style: Theme.text.titleMedium
                            text: vm.monthTitle
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        IconButton {
                            id: next
                            objectName: "nextMonth"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            iconName: "chevron_right"
                            toolTip: vm.nextTip
                            enabled: vm.canGoForward
                            onClicked: vm.nextMonth()
                        }
                    }
                    MonthGrid {
                        objectName: "monthGrid"
                        width: parent.width
                        model: vm
                    }
                }

                // 16 between the entries of a line but only 4 between lines: a
                // Flow has one spacing, so it takes the line gap and each entry
                // carries the rest of the entry gap after it. The Flow reaches
                // that much past the column, so that the gap after the last
                // entry of a line never pushes it onto the next.
                Flow {
                    id: legend
                    objectName: "streakLegend"
                    readonly property real entryGap: 16
                    width: content.width + entryGap - spacing
                    spacing: 4
                    Repeater {
                        model: vm.legend
                        Item {
                            required property var modelData
                            width: entry.width + legend.entryGap - legend.spacing
                            height: entry.height
                            LegendEntry {
                                id: entry
                                objectName: "legendEntry"
                                label: parent.modelData.label
                                fill: parent.modelData.kind === "goal" ? Theme.colors.primary
                                    : parent.modelData.kind === "frist" ? Theme.feedback.gold : "transparent"
                                ring: parent.modelData.kind === "frist" ? Theme.feedback.coinBorder
                                    : parent.modelData.kind === "today" ? Theme.colors.primary : "transparent"
                            }
                        }
                    }
                }

                FristCard {
                    objectName: "fristCard"
                    width: content.width
                    frist: vm.frist
                }
            }
        }
    }
}
