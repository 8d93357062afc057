import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Round

// The strip under the app bar: one segment per question when they fit, else
// a bar, and the current position.
Item {
    id: root

    property var segments: []
    property string positionText
    property string spokenText
    property real progress: 0
    property real windowWidth: width

    readonly property bool asSegments: RoundLayout.segmentsFit(segments.length, windowWidth)

    implicitHeight: RoundLayout.stripHeight(Theme.textScale, Theme.text.labelLarge.pixelSize)
    Accessible.role: Accessible.ProgressBar
    Accessible.name: spokenText

    function fillColor(fill) {
        switch (fill) {
        case "correct": return Theme.feedback.correct
        case "partial": return Theme.feedback.partial
        case "wrong": return Theme.feedback.wrong
        case "muted": return Theme.colors.onSurfaceVariant
        case "draft": return Theme.colors.onSurface
        }
        return "transparent"
    }

    Item {
        id: indicator
        x: 16
        width: root.width - 32 - position.width - 12
        height: 10
        anchors.verticalCenter: parent.verticalCenter

        Row {
            visible: root.asSegments
            spacing: 4
            Repeater {
                model: root.segments
                delegate: Rectangle {
                    required property var modelData
                    width: (indicator.width - 4 * (root.segments.length - 1)) / Math.max(1, root.segments.length)
                    height: 10
                    color: modelData.fill.length > 0 ? root.fillColor(modelData.fill)
                         : modelData.current ? "transparent" : Theme.colors.outline
                    border.width: modelData.current ? 2 : 0
                    border.color: Theme.colors.onSurface
                }
            }
        }
        ProgressBar {
            visible: !root.asSegments
            anchors.fill: parent
            value: root.progress
        }
    }
    Label {
        id: position
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.positionText
        style: Theme.text.labelLarge
        font.weight: Font.Bold
        Accessible.ignored: true
    }
}
