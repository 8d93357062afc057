import QtQuick
import Lumora.Theme
import Lumora.Design

// "+12 RovirezadoDorid" on the coin colours; it speaks as one label that
// adds the note of what earned the coins.
Rectangle {
    id: root

    property int amount
    property string note

    color: Theme.feedback.coinFill
    border.width: 2
    border.color: Theme.feedback.coinBorder
    implicitWidth: 6 + row.implicitWidth + 14
    implicitHeight: 4 + row.implicitHeight + 4

    Accessible.role: Accessible.StaticText
    Accessible.name: DesignLabels.coinPillLabel(amount, note)

    Row {
        id: row
        x: 6
        y: 4
        spacing: 8

        CoinIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: 24
        }
        StyledText {
            anchors.verticalCenter: parent.verticalCenter
            role: "titleSmall"
            text: DesignLabels.coinPillText(root.amount)
            color: Theme.feedback.coinText
            Accessible.ignored: true
        }
    }
}
