import QtQuick
import Lumora.Theme
import Lumora.Design

// The shop window's price: the grouped price and " §" on the coin fill.
Rectangle {
    id: root

    property string text
    property string spoken

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8
    color: Theme.feedback.coinFill
    border.width: 1
    border.color: Theme.feedback.coinBorder
    Accessible.role: Accessible.StaticText
    Accessible.name: root.spoken

    StyledText {
        id: label
        anchors.centerIn: parent
        role: "titleSmall"
        color: Theme.feedback.coinText
        text: root.text
        Accessible.ignored: true
    }
}
