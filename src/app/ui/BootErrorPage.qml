import QtQuick
import QtQuick.Controls
import Lumora.Theme
import Lumora.App

Item {
    id: page
    required property BootController boot

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 720)
        spacing: 8

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            color: Theme.colors.primary
            Accessible.name: "Lumora"
            Text {
                anchors.centerIn: parent
                text: "§"
                color: Theme.colors.onPrimary
                font.pixelSize: 46
                font.bold: true
            }
        }
        Item { width: 1; height: 8 }
        Text {
            width: parent.width
            text: page.boot.errorTitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 22
            color: Theme.colors.onSurface
            Accessible.role: Accessible.Heading
        }
        Text {
            width: parent.width
            text: page.boot.errorExplanation
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: Theme.colors.onSurface
        }
        Text {
            width: parent.width
            text: page.boot.errorText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Theme.colors.onSurfaceVariant
        }
        Text {
            width: parent.width
            visible: page.boot.resetError.length > 0
            text: page.boot.resetError
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Theme.colors.error
        }
        Item { width: 1; height: 16 }
        PlainButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.boot.retryLabel
            enabled: !page.boot.busy
            onClicked: page.boot.retry()
        }
        PlainButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.boot.canResetLocalData
            filled: false
            text: page.boot.resetLabel
            enabled: !page.boot.busy
            onClicked: confirm.open()
        }
    }

    Dialog {
        id: confirm
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 480)
        modal: true
        title: page.boot.resetDialogTitle
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 24
        topPadding: 0
        header: Text {
            text: confirm.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            padding: 24
            bottomPadding: 12
            font.pixelSize: 20
            font.bold: true
            color: Theme.colors.onSurface
            Accessible.role: Accessible.Heading
        }
        background: Rectangle {
            color: Theme.components.dialogBackground
            border.width: 2
            border.color: Theme.components.border
        }
        contentItem: Text {
            color: Theme.colors.onSurface
            text: page.boot.resetDialogText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 15
        }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            spacing: 8
            padding: 24
            topPadding: 0
            PlainButton {
                text: page.boot.resetConfirmLabel
                onClicked: { confirm.close(); page.boot.resetLocalData() }
            }
            PlainButton {
                filled: false
                text: page.boot.resetCancelLabel
                onClicked: confirm.close()
            }
        }
    }
}
