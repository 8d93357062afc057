import QtQuick
import QtQuick.Controls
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
            color: "#BA0C2F"
            Accessible.name: "Lumora"
            Text {
                anchors.centerIn: parent
                text: "§"
                color: "white"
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
            color: "#1A1714"
            Accessible.role: Accessible.Heading
        }
        Text {
            width: parent.width
            text: page.boot.errorExplanation
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: "#1A1714"
        }
        Text {
            width: parent.width
            text: page.boot.errorText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: "#4A443D"
        }
        Text {
            width: parent.width
            visible: page.boot.resetError.length > 0
            text: page.boot.resetError
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: "#BA0C2F"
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
        contentItem: Text {
            text: page.boot.resetDialogText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 15
        }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            spacing: 8
            padding: 12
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
