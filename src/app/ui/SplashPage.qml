import QtQuick
import QtQuick.Controls
import Lumora.App

Item {
    id: page
    required property BootController boot

    Column {
        anchors.centerIn: parent
        spacing: 16

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            height: 112
            color: "#BA0C2F"
            Accessible.name: "Lumora"
            Text {
                anchors.centerIn: parent
                text: "§"
                color: "white"
                font.pixelSize: 72
                font.bold: true
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Lumora"
            font.pixelSize: 24
            color: "#1A1714"
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            ProgressBar {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                indeterminate: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.boot.splashText
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "#4A443D"
            }
        }
    }
}
