import QtQuick
import QtQuick.Controls
import Lumora.App

// A square, bordered button until the app's own control style arrives.
Button {
    id: control
    property bool filled: true
    required property Theme theme

    padding: 12
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: 15
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.filled ? control.theme.components.filledButtonForeground : control.theme.components.outlinedButtonForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: 44
        color: control.filled ? control.theme.components.filledButtonBackground : "transparent"
        opacity: control.down ? 0.85 : 1
        border.width: 2
        border.color: control.theme.components.border
    }
}
