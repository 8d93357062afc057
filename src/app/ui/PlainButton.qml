import QtQuick
import QtQuick.Controls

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
        color: control.filled ? "white" : "#1A1714"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: 44
        color: control.filled ? (control.down ? "#3A342E" : "#1A1714") : (control.down ? "#E8E2DA" : "transparent")
        border.width: 2
        border.color: "#1A1714"
    }
}
