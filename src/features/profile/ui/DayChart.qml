import QtQuick
import Lumora.Theme
import Lumora.Design

// The answers of the last fourteen learning days: one column a day, its
// correct part darker, the day of the month below. One node for screen readers.
Item {
    id: root

    /// StatsViewModel.days.
    property var days: []
    property string spoken

    implicitHeight: 140
    Accessible.role: Accessible.Graphic
    Accessible.name: spoken

    Row {
        id: columns
        anchors.fill: parent
        Repeater {
            model: root.days
            Item {
                id: column
                required property var modelData
                objectName: "dayColumn"
                width: columns.width / Math.max(1, root.days.length)
                height: columns.height
                Accessible.ignored: true

                StyledText {
                    id: dayLabel
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    role: "labelSmall"
                    color: Theme.colors.onSurfaceVariant
                    text: column.modelData.label
                }
                Item {
                    id: area
                    x: 2
                    width: parent.width - 4
                    height: parent.height - dayLabel.height - 4
                    Rectangle {
                        id: bar
                        objectName: "dayBar"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: area.height * column.modelData.height
                        radius: Math.min(4, width / 2, height / 2)
                        color: Theme.colors.primaryContainer
                        clip: true
                        // Square lower corners: only the top is rounded.
                        Rectangle {
                            visible: bar.height > bar.radius
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: bar.radius
                            color: bar.color
                        }
                        Rectangle {
                            objectName: "dayCorrect"
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: bar.height * column.modelData.correctShare
                            radius: column.modelData.correctShare >= 1 ? bar.radius : 0
                            color: Theme.colors.primary
                            Rectangle {
                                visible: parent.radius > 0 && parent.height > parent.radius
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: parent.radius
                                color: parent.color
                            }
                        }
                    }
                }
            }
        }
    }
}
