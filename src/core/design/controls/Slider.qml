import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A horizontal slider: a 4-pixel track, primary up to a square handle, tick
// marks when it moves in steps, and `valueText` in a label over the handle
// while it is dragged or has the keyboard focus.
T.Slider {
    id: control

    property string valueText
    property bool showTicks: stepSize > 0 && (to - from) / stepSize <= 20

    readonly property color activeColor: enabled ? Theme.colors.primary
        : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: 14
    snapMode: stepSize > 0 ? T.Slider.SnapAlways : T.Slider.NoSnap
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Slider

    background: Item {
        implicitWidth: 200
        implicitHeight: 20
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4

        Rectangle {
            anchors.fill: parent
            color: control.enabled ? Theme.components.progressTrack
                : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContainerOpacity)
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            color: control.activeColor
        }
        Repeater {
            model: control.showTicks ? Math.round((control.to - control.from) / control.stepSize) + 1 : 0
            Rectangle {
                required property int index
                readonly property real position: index / Math.max(1, control.showTicks
                    ? Math.round((control.to - control.from) / control.stepSize) : 1)
                width: 2
                height: 2
                x: position * (parent.width - width)
                anchors.verticalCenter: parent.verticalCenter
                color: position <= control.visualPosition ? Theme.colors.onPrimary : Theme.colors.onSurface
            }
        }
    }

    handle: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        color: control.activeColor

        StateLayer {
            anchors.margins: -10
            tint: Theme.colors.primary
            hovered: control.enabled && control.hovered
            pressed: control.enabled && control.pressed
        }
        FocusOutline {
            shown: control.visualFocus
        }

        Rectangle {
            visible: control.valueText.length > 0 && (control.pressed || control.visualFocus)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 8
            width: valueLabel.implicitWidth + 16
            height: valueLabel.implicitHeight + 8
            color: Theme.colors.inverseSurface
            Label {
                id: valueLabel
                anchors.centerIn: parent
                text: control.valueText
                style: Theme.text.labelMedium
                color: Theme.colors.onInverseSurface
            }
        }
    }
}
