import QtQuick
import Lumora.Theme
import Lumora.Design
import Lumora.Shop

// The price of the shop window: the grouped price on the coin fill, spoken
// as one label in plain digits.
Rectangle {
    id: root

    property int price: 0

    implicitWidth: priceText.implicitWidth + 20
    implicitHeight: priceText.implicitHeight + 8
    color: Theme.feedback.coinFill
    border.width: 1
    border.color: Theme.feedback.coinBorder

    Accessible.role: Accessible.StaticText
    Accessible.name: ShopWidgets.pricePlateLabel(root.price)

    StyledText {
        id: priceText
        anchors.centerIn: parent
        role: "titleSmall"
        color: Theme.feedback.coinText
        text: ShopWidgets.pricePlateText(root.price)
        Accessible.ignored: true
    }
}
