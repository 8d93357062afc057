import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Profile

// The statistics of the chosen subject: the overview, the last fourteen
// learning days and one card per section with its topics.
Rectangle {
    id: screen
    objectName: "statsScreen"

    required property QtObject session
    property var params: ({})

    color: Theme.pageBackground

    StatsViewModel {
        id: vm
        session: screen.session
    }

    ProfileBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        canGoBack: true
        onBack: screen.session.router.pop()
    }

    Flickable {
        id: list
        objectName: "statsScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            x: 16
            y: 0
            width: list.width - 32
            maxWidth: 720

            Column {
                id: content
                spacing: 0

                SectionHeader { width: content.width; title: vm.overviewHeading }
                AppCard {
                    objectName: "overviewCard"
                    width: content.width
                    Column {
                        spacing: 12
                        Repeater {
                            model: vm.overview
                            Item {
                                id: line
                                required property var modelData
                                // Too narrow for both on one line: the value goes below.
                                readonly property real valueWidth: Math.ceil(valueMetrics.advanceWidth) + 1
                                readonly property bool stacked:
                                    Math.ceil(labelMetrics.advanceWidth) + valueWidth + 12 > width
                                objectName: "overviewLine"
                                width: parent.width
                                implicitHeight: stacked ? lineLabel.height + 2 + lineValue.height
                                                        : Math.max(lineLabel.height, lineValue.height)
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.label + ": " + modelData.value
                                // One-line widths, which do not change as the texts wrap.
                                TextMetrics { id: labelMetrics; font: lineLabel.font; text: line.modelData.label }
                                TextMetrics { id: valueMetrics; font: lineValue.font; text: line.modelData.value }
                                StyledText {
                                    id: lineLabel
                                    y: line.stacked ? 0 : (line.height - height) / 2
                                    width: line.stacked ? line.width : line.width - lineValue.width - 12
                                    role: "bodyLarge"
                                    wrapMode: Text.Wrap
                                    text: line.modelData.label
                                    Accessible.ignored: true
                                }
                                StyledText {
                                    id: lineValue
                                    anchors.right: parent.right
                                    y: line.stacked ? lineLabel.height + 2 : (line.height - height) / 2
                                    width: Math.min(line.valueWidth, line.width)
                                    role: "titleMedium"
                                    horizontalAlignment: Text.AlignRight
                                    wrapMode: Text.Wrap
                                    text: line.modelData.value
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
                StyledText {
                    objectName: "statsNote"
                    width: content.width
                    topPadding: 8
                    role: "bodySmall"
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.Wrap
                    text: vm.note
                }

                SectionHeader { width: content.width; title: vm.chartHeading; subtitle: vm.chartSubtitle }
                AppCard {
                    width: content.width
                    DayChart {
                        objectName: "dayChart"
                        days: vm.days
                        spoken: vm.chartSpoken
                    }
                }

                SectionHeader { width: content.width; title: vm.sectionsHeading }
                Column {
                    width: content.width
                    spacing: 8
                    Repeater {
                        model: vm.sections
                        SectionCard {
                            required property var modelData
                            objectName: "sectionCard"
                            width: content.width
                            section: modelData
                        }
                    }
                }
            }
        }
    }
}
