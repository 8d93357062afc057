import QtQuick
import QtQuick.Controls
import Lumora.Theme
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
            color: Theme.colors.primary
            Accessible.name: "Lumora"
            Text {
                anchors.centerIn: parent
                text: "§"
                color: Theme.colors.onPrimary
                font.pixelSize: 72
                font.bold: true
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Lumora"
            font.pixelSize: 24
            color: Theme.colors.onSurface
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
                color: Theme.colors.onSurfaceVariant
            }
        }
    }
}
