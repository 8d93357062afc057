import QtQuick
import QtQuick.Layouts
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
    /// Further content goes between the body text and the buttons.
    default property alias content: extra.data
    readonly property int motion: Theme.reducedMotion ? 0 : Theme.animationDuration

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(560, parent.width - 48) : 560
    height: parent ? Math.min(implicitHeight, parent.height - 48) : implicitHeight
    // Title, text, content and buttons stack in one column whose height is
    // the dialog's: the template's header and footer sizes fed back into
    // its own implicit height and made a binding loop.
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    contentItem: Column {
        id: column
        spacing: 0

        Label {
            objectName: "dialogTitle"
            width: parent.width
            visible: control.title.length > 0
            text: control.title
            style: Theme.text.headlineSmall
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1
            bottomPadding: 16
            Accessible.role: Accessible.Heading
        }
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
        Column {
            id: extra
            width: parent.width
            topPadding: children.length > 0 ? 12 : 0
            spacing: 12
        }
        Item {
            width: parent.width
            visible: buttonRow.children.length > 0
            implicitHeight: buttonRow.implicitHeight + 24
            // A layout, so a text button sits centred beside a taller filled one.
            RowLayout {
                id: buttonRow
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: Theme.metrics.spacing
            }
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
