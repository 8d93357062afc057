import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A modal sheet that rises from the bottom edge of the window: square with
// the 2-pixel border, at most `maximumWidth` wide and centred on wide
// windows, never taller than the window minus `topMargin`. Dragging the
// handle down by a third of the sheet closes it; Escape and a press on the
// dimmed window do too.
T.Popup {
    id: control

    property bool showDragHandle: true
    property real maximumWidth: 640
    property real offset: 0
    readonly property int motion: Theme.reducedMotion ? 0 : Theme.animationDuration

    parent: T.Overlay.overlay
    width: parent ? Math.min(parent.width, maximumWidth) : maximumWidth
    height: parent ? Math.min(implicitHeight, parent.height - topMargin) : implicitHeight
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height + offset : 0
    topMargin: 72
    implicitHeight: contentHeight + topPadding + bottomPadding
    leftPadding: 24
    rightPadding: 24
    topPadding: showDragHandle ? 48 : 24
    bottomPadding: 24
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    background: Rectangle {
        color: Theme.components.sheetBackground
        border.width: Theme.metrics.borderWidth
        border.color: Theme.components.border

        Item {
            visible: control.showDragHandle
            width: parent.width
            height: 48

            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 4
                color: Theme.colors.onSurfaceVariant
            }
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                onTranslationChanged: control.offset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (active)
                        return
                    if (control.offset > control.height / 3)
                        control.close()
                    else
                        control.offset = 0
                }
            }
        }
    }

    T.Overlay.modal: Rectangle {
        color: Style.alpha(Theme.colors.scrim, 0.32)
    }

    enter: Transition {
        NumberAnimation { property: "offset"; from: control.height; to: 0; duration: control.motion; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "offset"; to: control.height; duration: control.motion; easing.type: Easing.InCubic }
    }
    onClosed: offset = 0
}
