import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A round radio button with optional text; exclusive with its siblings.
T.RadioButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 6
    spacing: 12
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        opacity: control.enabled ? 1 : Theme.metrics.disabledContentOpacity
        color: "transparent"
        border.width: Theme.metrics.borderWidth
        border.color: control.checked ? Theme.colors.primary : Theme.components.border

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            visible: control.checked
            color: Theme.colors.primary
        }
        StateLayer {
            anchors.margins: -10
            radius: width / 2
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
