import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls

// Leaving a running round: go on, keep it for later, or end it now. In an
// exam a band shows the time that keeps running; when it is up the dialog
// closes by itself and the round's own tick hands the exam in.
T.Dialog {
    id: root

    property string messageText
    property string continueLabel
    property string laterLabel
    property string endLabel
    property bool discards: false
    property bool showTimeBand: false
    property string timeBand
    property string timeBandSpoken
    /// The exam's remaining time; the dialog closes once it is used up.
    property real remainingMs: 1
    signal chosen(int choice)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(420, parent.width - 48) : 420
    height: parent ? Math.min(implicitHeight, parent.height - 48) : implicitHeight
    implicitHeight: column.implicitHeight + 2 * Theme.metrics.borderWidth
    padding: Theme.metrics.borderWidth
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    onOpened: continueButton.forceActiveFocus()
    onRemainingMsChanged: if (opened && showTimeBand && remainingMs <= 0) root.close()

    background: Rectangle {
        color: Theme.components.dialogBackground
        border.width: Theme.metrics.borderWidth
        border.color: Theme.components.border
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    contentItem: Flickable {
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: parent.width
            spacing: 0

            Rectangle {
                objectName: "timeBand"
                visible: root.showTimeBand
                width: parent.width
                height: visible ? bandRow.implicitHeight + 20 : 0
                color: Theme.colors.primary
                Accessible.role: Accessible.StaticText
                Accessible.name: root.timeBandSpoken
                Row {
                    id: bandRow
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Icon { name: "timer"; size: 18; color: Theme.colors.onPrimary; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        text: root.timeBand
                        style: Theme.text.labelLarge
                        color: Theme.colors.onPrimary
                        Accessible.ignored: true
                    }
                }
            }
            Column {
                x: 24
                width: parent.width - 48
                topPadding: 24
                bottomPadding: 24
                spacing: 12
                Label {
                    objectName: "exitTitle"
                    width: parent.width
                    text: root.title
                    style: Theme.text.headlineSmall
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }
                Label {
                    objectName: "exitMessage"
                    width: parent.width
                    text: root.messageText
                    style: Theme.text.bodyMedium
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.ProportionalHeight
                    lineHeight: 1.2
                }
                Item { width: 1; height: 4 }
                FilledButton {
                    id: continueButton
                    objectName: "exitContinue"
                    width: parent.width
                    text: root.continueLabel
                    onClicked: root.close()
                }
                OutlinedButton {
                    objectName: "exitLater"
                    width: parent.width
                    text: root.laterLabel
                    onClicked: { root.close(); root.chosen(0) }
                }
                TextButton {
                    objectName: "exitEnd"
                    width: parent.width
                    text: root.endLabel
                    contentColor: root.discards ? Theme.colors.primary : Theme.colors.onSurface
                    onClicked: { root.close(); root.chosen(1) }
                }
            }
        }
    }
}
