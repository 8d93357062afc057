import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// One entry of a `Menu`, with an optional leading icon.
T.MenuItem {
    id: control

    property string iconName
    readonly property color contentColor: enabled ? Theme.colors.onSurface
        : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    spacing: 12

    Accessible.role: Accessible.MenuItem
    Accessible.name: text

    contentItem: Row {
        spacing: control.spacing
        Icon {
            visible: control.iconName.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: control.iconName
            color: control.contentColor
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            style: Theme.text.bodyLarge
            color: control.contentColor
        }
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 48
        color: "transparent"
        StateLayer {
            hovered: control.enabled && (control.hovered || control.highlighted)
            pressed: control.enabled && control.down
        }
        FocusOutline {
            anchors.margins: 0
            shown: control.visualFocus
        }
    }
}
