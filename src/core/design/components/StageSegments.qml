import QtQuick
import Lumora.Theme

// The stage bars of one Instanzenzug level: equal bars 4 apart, each filled
// from the left by its share; a single bar when the level has one share.
Row {
    id: root

    /// The filled share of each bar, 0 to 1.
    property var fills: []
    property color fillColor: Theme.colors.primary
    property color trackColor: Theme.colors.outline
    property real barHeight: 10

    spacing: 4
    height: barHeight
    Accessible.ignored: true

    Repeater {
        model: root.fills
        Rectangle {
            required property var modelData
            width: root.fills.length > 0 ? (root.width - root.spacing * (root.fills.length - 1)) / root.fills.length : 0
            height: root.barHeight
            color: root.trackColor
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, modelData))
                height: parent.height
                color: root.fillColor
            }
        }
    }
}
