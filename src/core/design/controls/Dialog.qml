import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A modal dialog over a dimmed window: square, with the 2-pixel border, a
// title, a body text and any further content, and a row of buttons at the
// end (`buttons: [TextButton {…}, FilledButton {…}]`). Escape and a press
// outside reject it.
T.Dialog {
    id: control

    property string text
    property alias buttons: buttonRow.data
    readonly property int motion: Theme.reducedMotion ? 0 : Theme.animationDuration

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(560, parent.width - 48) : 560
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    padding: 24
    topPadding: 16
    bottomPadding: 8
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    header: Label {
        visible: control.title.length > 0
        text: control.title
        style: Theme.text.headlineSmall
        wrapMode: Text.Wrap
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
        Accessible.role: Accessible.Heading
    }

    contentItem: Column {
        spacing: 12
        Label {
            width: parent.width
            visible: control.text.length > 0
            text: control.text
            style: Theme.text.bodyMedium
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1.1
        }
    }

    footer: Item {
        implicitWidth: buttonRow.implicitWidth + 48
        implicitHeight: buttonRow.children.length > 0 ? buttonRow.implicitHeight + 40 : 0
        Row {
            id: buttonRow
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: Theme.metrics.spacing
        }
    }

    background: Rectangle {
        color: Theme.components.dialogBackground
        border.width: Theme.metrics.borderWidth
        border.color: Theme.components.border
    }

    T.Overlay.modal: Rectangle {
        color: Style.alpha(Theme.colors.scrim, 0.32)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: control.motion }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: control.motion }
    }
}
