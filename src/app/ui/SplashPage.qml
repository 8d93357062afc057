import QtQuick
import QtQuick.Controls
import Lumora.App

Item {
    id: page
    required property BootController boot
    required property Theme theme

    Column {
        anchors.centerIn: parent
        spacing: 16

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            height: 112
            color: page.theme.colors.primary
            Accessible.name: "Lumora"
            Text {
                anchors.centerIn: parent
                text: "§"
                color: page.theme.colors.onPrimary
                font.pixelSize: 72
                font.bold: true
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Lumora"
            font.pixelSize: 24
            color: page.theme.colors.onSurface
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
                color: page.theme.colors.onSurfaceVariant
            }
        }
    }
}
