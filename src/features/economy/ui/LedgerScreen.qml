import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Economy

// The coin statement: the summary of the wallet, when the server was last
// reached, and every ledger row by day with the balance at each day's end.
// It only reads; its actions are the manual sync and the way to the shop.
Rectangle {
    id: screen
    required property QtObject session
    required property QtObject router

    color: Theme.pageBackground

    function toneColor(tone) {
        switch (tone) {
        case "muted": return Theme.colors.onSurfaceVariant
        case "coin": return Theme.feedback.coinText
        case "debit": return Theme.dark ? Theme.feedback.wrong : Theme.colors.onPrimaryContainer
        case "wrong": return Theme.feedback.wrong
        default: return Theme.colors.onSurface
        }
    }

    LedgerViewModel {
        id: vm
        session: screen.session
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
                right: syncButton.left; rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            text: vm.title
            style: Theme.metrics.appBarTitle
            elide: Text.ElideRight
            color: Theme.components.appBarForeground
            Accessible.role: Accessible.Heading
        }
        IconButton {
            id: syncButton
            objectName: "syncButton"
            visible: vm.canSync
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            iconName: vm.syncing ? "" : "sync"
            toolTip: vm.syncTooltip
            color: Theme.components.appBarForeground
            onClicked: vm.sync()
            BusyIndicator {
                anchors.centerIn: parent
                visible: vm.syncing
                size: 20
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
        objectName: "ledgerList"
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

            StyledText {
                objectName: "monthLine"
                Layout.fillWidth: true
                role: "bodyMedium"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                text: vm.monthLine
                wrapMode: Text.Wrap
            }
            Item { implicitHeight: 12 }

            LedgerSummary {
                objectName: "ledgerSummary"
                Layout.fillWidth: true
                cells: vm.summary
                stacked: vm.summaryStacks(Theme.textScale)
                toneColor: screen.toneColor
            }
            Item { implicitHeight: 10 }

            StyledText {
                objectName: "syncLine"
                Layout.fillWidth: true
                role: "bodySmall"
                color: vm.syncFailed ? Theme.feedback.wrong : Theme.colors.onSurfaceVariant
                text: vm.syncLine
                wrapMode: Text.Wrap
            }
            Item { implicitHeight: 20 }

            RowLayout {
                Layout.fillWidth: true
                StyledText {
                    Layout.fillWidth: true
                    style: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors).style
                    color: Theme.colors.onSurfaceVariant
                    text: vm.columnEntry
                }
                StyledText {
                    style: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors).style
                    color: Theme.colors.onSurfaceVariant
                    text: vm.columnAmount
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: 2
                color: Theme.colors.onSurface
            }

            StyledText {
                objectName: "ledgerEmpty"
                visible: vm.days.length === 0
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.bottomMargin: 8
                role: "bodyMedium"
                color: Theme.colors.onSurfaceVariant
                text: vm.emptyText
                wrapMode: Text.Wrap
            }

            Repeater {
                model: vm.days
                LedgerDayBlock {
                    required property var modelData
                    Layout.fillWidth: true
                    day: modelData
                    toneColor: screen.toneColor
                }
            }

            Item { implicitHeight: 24 }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.colors.outline
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 16
                StyledText {
                    objectName: "ledgerFooter"
                    Layout.fillWidth: true
                    role: "bodySmall"
                    color: Theme.colors.onSurfaceVariant
                    text: vm.footer
                    wrapMode: Text.Wrap
                }
                RubberStamp {
                    Layout.alignment: Qt.AlignVCenter
                    text: vm.stampText
                    stampColor: Theme.feedback.correct
                    angle: -0.16
                    fontSize: 14
                }
            }
            TextButton {
                objectName: "toShop"
                Layout.topMargin: 12
                iconName: "storefront"
                text: vm.shopLink
                onClicked: vm.openShop()
            }
        }
    }
}
