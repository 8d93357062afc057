import QtQuick
import Lumora.Theme
import Lumora.Design

// The home screen's top line: the logo, the product name and the balance
// chip given as `balance` at the end.
Item {
    id: root

    /// Usually a CoinBalance; placed at the end of the line.
    property Item balance: null

    implicitWidth: 34 + 10 + name.implicitWidth + (balance ? balance.implicitWidth : 0)
    implicitHeight: Math.max(34, name.implicitHeight, balance ? balance.implicitHeight : 0)

    onBalanceChanged: if (balance) balance.parent = root

    LumoraLogo {
        id: logo
        anchors.verticalCenter: parent.verticalCenter
        size: 34
    }
    StyledText {
        id: name
        anchors.verticalCenter: parent.verticalCenter
        x: logo.width + 10
        width: Math.max(0, root.width - x - (root.balance ? root.balance.width : 0))
        role: "titleMedium"
        weight: 700
        spacing: 3.0
        text: DesignLabels.mastheadName
        wrapMode: Text.NoWrap
        clip: true
        Accessible.role: Accessible.StaticText
        Accessible.name: DesignLabels.mastheadLabel
    }
    Binding {
        target: root.balance
        property: "x"
        value: root.width - (root.balance ? root.balance.width : 0)
        when: root.balance !== null
    }
    Binding {
        target: root.balance
        property: "y"
        value: (root.height - (root.balance ? root.balance.height : 0)) / 2
        when: root.balance !== null
    }
}
