import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// An on/off switch: a square track in primary with the onPrimary thumb when
// on, an outlined track with a small thumb when off; optional text after it.
T.Switch {
    id: control

    readonly property int motion: Theme.reducedMotion ? 0 : Theme.animationDuration

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 8
    spacing: 12
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked

    indicator: Rectangle {
        id: track
        implicitWidth: 52
        implicitHeight: 32
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        opacity: control.enabled ? 1 : Theme.metrics.disabledContentOpacity
        color: control.checked ? Theme.colors.primary : Theme.colors.surfaceContainerHighest
        border.width: control.checked ? 0 : Theme.metrics.borderWidth
        border.color: Theme.colors.onSurfaceVariant
        Behavior on color { ColorAnimation { duration: control.motion } }

        Rectangle {
            readonly property real edge: control.checked || control.down ? 24 : 16
            width: edge
            height: edge
            x: control.checked ? track.width - width - 4 : (control.down ? 4 : 8)
            anchors.verticalCenter: parent.verticalCenter
            color: control.checked ? Theme.components.switchThumbSelected : Theme.colors.onSurfaceVariant
            Behavior on x { NumberAnimation { duration: control.motion; easing.type: Easing.OutCubic } }
            Behavior on width { NumberAnimation { duration: control.motion } }
            Behavior on height { NumberAnimation { duration: control.motion } }
        }

        StateLayer {
            anchors.margins: -4
            hovered: control.enabled && control.hovered
            pressed: control.enabled && control.down
        }
        FocusOutline {
            shown: control.visualFocus
        }
    }

    contentItem: Label {
        leftPadding: control.text.length > 0 ? control.indicator.width + control.spacing : control.indicator.width
        text: control.text
        style: Theme.text.bodyLarge
        color: control.enabled ? Theme.colors.onSurface
            : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)
        wrapMode: Text.Wrap
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1
    }
}
