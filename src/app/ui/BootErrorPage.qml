import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.App

// A failed boot: what went wrong, a retry and, when the local data is at
// fault, a fresh start that keeps the old database as a backup.
Item {
    id: page
    required property BootController boot

    ReadingWidthPadding {
        anchors.centerIn: parent
        width: parent.width

        Column {
            spacing: 0

            LumoraLogo {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 72
                accessibleName: "Lumora"
            }
            Item { width: 1; height: 16 }
            Label {
                width: parent.width
                text: page.boot.errorTitle
                style: Theme.text.titleLarge
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            Item { width: 1; height: 8 }
            Label {
                width: parent.width
                text: page.boot.errorExplanation
                style: Theme.text.bodyMedium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 8 }
            Label {
                width: parent.width
                text: page.boot.errorText
                style: Theme.text.bodySmall
                color: Theme.colors.onSurfaceVariant
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                visible: page.boot.resetError.length > 0
                topPadding: 8
                text: page.boot.resetError
                style: Theme.text.bodySmall
                color: Theme.colors.error
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 24 }
            FilledButton {
                objectName: "bootRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.boot.retryLabel
                enabled: !page.boot.busy
                onClicked: page.boot.retry()
            }
            Item { width: 1; height: 8; visible: page.boot.canResetLocalData }
            OutlinedButton {
                objectName: "bootReset"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.boot.canResetLocalData
                text: page.boot.resetLabel
                enabled: !page.boot.busy
                onClicked: confirm.open()
            }
        }
    }

    Dialog {
        id: confirm
        objectName: "resetDialog"
        width: parent ? Math.min(480, parent.width - 48) : 480
        title: page.boot.resetDialogTitle
        text: page.boot.resetDialogText
        buttons: [
            TextButton {
                objectName: "resetCancel"
                text: page.boot.resetCancelLabel
                onClicked: confirm.close()
            },
            FilledButton {
                objectName: "resetConfirm"
                text: page.boot.resetConfirmLabel
                onClicked: {
                    confirm.close()
                    page.boot.resetLocalData()
                }
            }
        ]
    }
}
