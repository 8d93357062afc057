import QtQuick
import QtQuick.Templates as T
import Lumora.Theme

// A small square tooltip in the inverse colours, shown after a short delay.
T.ToolTip {
    id: root

    delay: 500
    padding: 8
    y: -implicitHeight - 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: StyledText {
        role: "bodySmall"
        text: root.text
        color: Theme.colors.onInverseSurface
    }
    background: Rectangle { color: Theme.colors.inverseSurface }
}
