import QtQuick
import QtQuick.Window
import Lumora.Theme
import Lumora.App

// The running app until the tab shell arrives: the masthead and the start page.
Item {
    id: root
    required property AppSession session

    Connections {
        id: firstFrame
        target: root.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            root.session.firstFrameShown()
        }
    }

    Rectangle {
        id: masthead
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 64
        color: Theme.pageBackground
        border.width: 0
        Text {
            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            text: "Lumora"
            font.pixelSize: 24
            font.bold: true
            color: Theme.colors.primary
        }
        Text {
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            text: root.session.coinBalance + " RovirezadoDorid"
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: Theme.colors.onSurface
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 2; color: Theme.colors.onSurface }
    }

    Text {
        anchors.centerIn: parent
        text: "Start"
        font.pixelSize: 28
        color: Theme.colors.onSurface
    }
}
