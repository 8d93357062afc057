import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A square button with one icon; its tool tip is also its name for screen
// readers. `bordered` draws the 2-pixel box of the step buttons.
T.Button {
    id: control

    property string iconName
    property real iconSize: 24
    property string toolTip
    property bool bordered: false
    property color color: Theme.colors.onSurface
    property color disabledColor: Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    padding: 8
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: text.length > 0 ? text : toolTip

    contentItem: Item {
        implicitWidth: control.iconSize
        implicitHeight: control.iconSize
        Icon {
            anchors.centerIn: parent
            name: control.iconName
            size: control.iconSize
            color: control.enabled ? control.color : control.disabledColor
        }
    }

    background: Rectangle {
        implicitWidth: Theme.metrics.iconButtonMinSize
        implicitHeight: Theme.metrics.iconButtonMinSize
        color: "transparent"
        border.width: control.bordered ? Theme.metrics.borderWidth : 0
        border.color: control.enabled ? control.color : control.disabledColor

        StateLayer {
            hovered: control.enabled && control.hovered
            pressed: control.enabled && control.down
            tint: control.color
        }
        FocusOutline {
            shown: control.visualFocus
        }
    }

    ToolTip {
        visible: control.toolTip.length > 0 && control.hovered
        text: control.toolTip
    }
}
