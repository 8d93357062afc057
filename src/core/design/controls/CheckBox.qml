import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A square check box with optional text; `color` fills it when checked and
// `checkColor` draws the mark, so it can sit on an inverted row.
T.CheckBox {
    id: control

    property color color: Theme.colors.primary
    property color checkColor: Theme.colors.onPrimary
    property color borderColor: Theme.components.border

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 6
    spacing: 12
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        opacity: control.enabled ? 1 : Theme.metrics.disabledContentOpacity
        color: control.checkState === Qt.Unchecked ? "transparent" : control.color
        border.width: control.checkState === Qt.Unchecked ? Theme.metrics.borderWidth : 0
        border.color: control.borderColor

        Icon {
            anchors.centerIn: parent
            visible: control.checkState !== Qt.Unchecked
            name: control.checkState === Qt.PartiallyChecked ? "remove" : "check"
            size: 16
            color: control.checkColor
        }
        StateLayer {
            anchors.margins: -11
            hovered: control.enabled && control.hovered
            pressed: control.enabled && control.down
        }
        FocusOutline {
            shown: control.visualFocus
        }
    }

    contentItem: Label {
        leftPadding: control.indicator.width + (control.text.length > 0 ? control.spacing : 0)
        text: control.text
        style: Theme.text.bodyLarge
        color: control.enabled ? Theme.colors.onSurface
            : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)
        wrapMode: Text.Wrap
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1
    }
}
