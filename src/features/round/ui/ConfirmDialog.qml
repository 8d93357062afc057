import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls

// A question before a final step of the round, with a quiet "no" and a
// filled "yes".
T.Dialog {
    id: root

    property string text
    property string noLabel
    property string yesLabel
    signal confirmed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(480, parent.width - 48) : 480
    implicitHeight: column.implicitHeight + 48
    padding: 24
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    background: Rectangle {
        color: Theme.components.dialogBackground
        border.width: Theme.metrics.borderWidth
        border.color: Theme.components.border
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    contentItem: Column {
        id: column
        spacing: 16
        Label {
            width: parent.width
            text: root.title
            style: Theme.text.headlineSmall
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
        Label {
            width: parent.width
            text: root.text
            style: Theme.text.bodyMedium
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1.2
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            TextButton {
                objectName: "confirmNo"
                text: root.noLabel
                onClicked: root.close()
            }
            FilledButton {
                objectName: "confirmYes"
                text: root.yesLabel
                onClicked: { root.close(); root.confirmed() }
            }
        }
    }
}
