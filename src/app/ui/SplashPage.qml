import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.App

// Shown while the boot runs: the mark, the name and a running bar.
Item {
    id: page
    required property BootController boot

    Column {
        anchors.centerIn: parent
        spacing: 0

        LumoraLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 112
            accessibleName: "Lumora"
        }
        Item { width: 1; height: 16 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Lumora"
            style: Theme.text.headlineSmall
        }
        Item { width: 1; height: 16 }
        ProgressBar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            indeterminate: true
        }
        Item { width: 1; height: 8 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.boot.splashText
            style: Theme.text.bodySmall
            color: Theme.colors.onSurfaceVariant
        }
    }
}
