import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop

// The shop "Vereru": the balance, this week's shop window, how coins are
// earned, the shelf and the rules of the coins. Nothing is bought here: the
// shop window leads to the try-on, every picture to the large preview.
Rectangle {
    id: screen
    required property QtObject session
    required property QtObject router

    color: Theme.pageBackground

    ShopViewModel {
        id: vm
        session: screen.session
    }

    /// The large preview of an avatar; its buy button buys.
    readonly property bool canPreview: true
    function preview(id) { previewer.open(id) }

    AvatarPreview {
        id: previewer
        session: screen.session
        inShop: true
        onMessage: text => snackBars.queue.show(text, "", 4000)
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        implicitHeight: 64
        color: Theme.components.appBarBackground

        IconButton {
            id: backButton
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            iconName: "arrow_back"
            toolTip: "Zurück"
            color: Theme.components.appBarForeground
            onClicked: screen.router.pop()
        }
        Label {
            anchors {
                left: backButton.right; leftMargin: 4
                right: menuButton.left; rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            text: vm.title
            style: Theme.metrics.appBarTitle
            elide: Text.ElideRight
            color: Theme.components.appBarForeground
            Accessible.role: Accessible.Heading
        }
        IconButton {
            id: menuButton
            objectName: "shopMenuButton"
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            iconName: "more_vert"
            toolTip: vm.menuTooltip
            color: Theme.components.appBarForeground
            onClicked: menu.popup()
            Menu {
                id: menu
                MenuItem {
                    objectName: "menuLedger"
                    text: vm.ledgerLabel
                    onTriggered: vm.openLedger()
                }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.metrics.borderWidth
            color: Theme.components.border
        }
    }

    Flickable {
        id: list
        objectName: "shopList"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Math.max(16, (list.width - width) / 2)
            y: 20
            width: Math.min(720, list.width - 32)
            spacing: 0

            BalanceCard {
                objectName: "balanceCard"
                Layout.fillWidth: true
                kicker: vm.balanceKicker
                linkLabel: vm.ledgerLabel
                balance: vm.balance
                spoken: vm.balanceSpoken
                coinWord: vm.coinWord
                pendingLine: vm.pendingLine
                onOpenLedger: vm.openLedger()
            }

            RuleLabel {
                visible: vm.hasShowcase
                Layout.fillWidth: true
                Layout.topMargin: 28
                Layout.bottomMargin: 12
                text: vm.showcaseRule
            }
            Showcase {
                objectName: "showcase"
                visible: vm.hasShowcase
                Layout.fillWidth: true
                item: vm.showcase
                kicker: vm.showcaseKicker
                tryOnLabel: vm.tryOnLabel
                stacked: vm.showcaseStacks(Theme.textScale)
                canPreview: screen.canPreview
                onTryOn: vm.tryOn(vm.showcase.id)
                onPreview: screen.preview(vm.showcase.id)
            }

            RuleLabel {
                Layout.fillWidth: true
                Layout.topMargin: 28
                Layout.bottomMargin: 8
                text: vm.earnRule
            }
            StyledText {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                role: "bodyMedium"
                font.italic: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.onSurfaceVariant
                text: vm.earnTagline
                wrapMode: Text.Wrap
            }
            Column {
                id: earnRows
                Layout.fillWidth: true
                Repeater {
                    model: vm.earnRows
                    LabelValueRow {
                        required property var modelData
                        width: earnRows.width
                        label: modelData.label
                        value: modelData.value
                        valueColor: Theme.feedback.coinText
                    }
                }
            }
            OutlinedButton {
                objectName: "learnNow"
                Layout.topMargin: 12
                text: vm.learnNowLabel
                trailingIconName: "arrow_forward"
                onClicked: vm.learnNow()
            }

            RuleLabel {
                visible: vm.shelf.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 28
                Layout.bottomMargin: 12
                text: vm.shelfRule
            }
            ShelfGrid {
                objectName: "shelfGrid"
                visible: vm.shelf.length > 0
                Layout.fillWidth: true
                tiles: vm.shelf
                columns: vm.shelfColumns(width)
                tileWidth: vm.shelfTileWidth(width)
                canPreview: screen.canPreview
                onPreview: id => screen.preview(id)
            }
            OutlinedButton {
                objectName: "allAvatars"
                visible: vm.shelf.length > 0
                Layout.topMargin: 16
                text: vm.allAvatarsLabel
                trailingIconName: "arrow_forward"
                onClicked: vm.allAvatars()
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 32
                implicitHeight: 1
                color: Theme.colors.outline
            }
            StyledText {
                objectName: "shopFooter"
                Layout.fillWidth: true
                Layout.topMargin: 12
                role: "bodySmall"
                color: Theme.colors.onSurfaceVariant
                text: vm.footer
                wrapMode: Text.Wrap
            }
        }
    }

    SnackBarHost {
        id: snackBars
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
