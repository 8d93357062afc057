import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The balance chip: the confirmed coins and, unless compact, the coins the
// server has still to confirm. With a tap action it is a button.
T.Control {
    id: root

    /// What the chip shows and says, as texts from a view model's
    /// `coinBalance`: a JS number cannot hold every stored balance.
    property coinBalanceFigures figures
    /// A function run on tap (the home screen opens the shop); none for a
    /// chip that only shows the balance.
    property var tapAction: null
    property bool compact: false
    readonly property bool tappable: typeof tapAction === "function"
    readonly property bool showsPending: DesignLabels.coinBalanceShowsPending(figures, compact)

    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus

    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: DesignLabels.coinBalanceLabel(figures, tappable)
    Accessible.onPressAction: ink.activate()
    Keys.onSpacePressed: ink.activate()
    Keys.onReturnPressed: ink.activate()
    Keys.onEnterPressed: ink.activate()

    background: Rectangle {
        color: Theme.colors.surface
        border.width: 2
        border.color: Theme.colors.onSurface
        Behavior on color { ColorAnimation { duration: Theme.motionDuration } }

        InkResponse {
            id: ink
            action: root.tapAction
            focusVisible: root.visualFocus
        }
    }

    contentItem: Row {
        spacing: 0

        CoinIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: 24
        }
        Item { width: 6; height: 1 }
        StyledText {
            anchors.verticalCenter: parent.verticalCenter
            role: "titleMedium"
            text: root.figures.balance
            Accessible.ignored: true
        }
        Row {
            id: pendingGroup
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsPending
            leftPadding: 4
            spacing: 2
            Accessible.ignored: true

            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                role: "labelMedium"
                text: root.figures.pending
                color: Theme.colors.onSurfaceVariant
                Accessible.ignored: true
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "schedule"
                size: 14
                color: Theme.colors.onSurfaceVariant
            }

            HoverHandler { id: pendingHover }
            PlainToolTip {
                visible: pendingHover.hovered
                text: root.figures.pendingTooltip
            }
        }
    }
}
