import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Design

// One child inside a dashed line, 2 pixels of padding all round.
T.Control {
    id: root

    default property alias content: root.contentItem
    property color color: Theme.colors.onSurface
    property real strokeWidth: 2

    padding: 2
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    DashedFramePainter {
        anchors.fill: parent
        z: 1
        color: root.color
        strokeWidth: root.strokeWidth
    }
}
