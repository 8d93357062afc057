import QtQuick
import QtQuick.Controls
import Lumora.Theme
import Lumora.App

// A square, bordered button until the app's own control style arrives.
Button {
    id: control
    property bool filled: true

    padding: 12
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: 15
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.filled ? Theme.components.filledButtonForeground : Theme.components.outlinedButtonForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: 44
        color: control.filled ? Theme.components.filledButtonBackground : "transparent"
        opacity: control.down ? 0.85 : 1
        border.width: 2
        border.color: Theme.components.border
    }
}
