import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop

// The try-on: how the start page would greet the learner with the avatar on
// view, a picker of this week's avatars, and the action bar that puts it on
// or buys it and puts it on.
Rectangle {
    id: screen
    required property QtObject session
    required property QtObject router
    property var params: ({})

    color: Theme.pageBackground

    TryOnViewModel {
        id: vm
        session: screen.session
        cosmeticId: screen.params.id ?? ""
        onMessage: text => snackBars.queue.show(text, "", 4000)
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        implicitHeight: 64
        color: Theme.components.appBarBackground

        IconButton {
            id: closeButton
            objectName: "tryOnClose"
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            iconName: vm.found ? "close" : "arrow_back"
            toolTip: vm.found ? vm.closeTooltip : "Zurück"
            color: Theme.components.appBarForeground
            onClicked: vm.close()
        }
        Label {
            visible: vm.found
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * (balanceChip.width + 24))
            text: vm.title
            style: Theme.metrics.appBarTitle
            font.letterSpacing: 2
            elide: Text.ElideRight
            color: Theme.components.appBarForeground
            Accessible.role: Accessible.Heading
        }
        CoinBalance {
            id: balanceChip
            objectName: "tryOnBalance"
            visible: vm.found
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            figures: vm.coinBalance
            compact: true
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.metrics.borderWidth
            color: Theme.components.border
        }
    }

    EmptyState {
        objectName: "tryOnNotFound"
        visible: !vm.found
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        icon: "person_off"
        title: vm.notFoundTitle
        message: vm.notFoundText
    }

    Flickable {
        id: list
        objectName: "tryOnList"
        visible: vm.found
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: actionBar.top }
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Math.max(16, (list.width - width) / 2)
            y: 20
            width: Math.min(520, list.width - 32)
            spacing: 0

            StyledText {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                style: DesignLabels.kickerStyle(Typography.text, Theme.colors).style
                color: DesignLabels.kickerStyle(Typography.text, Theme.colors).color
                text: vm.startKicker
            }
            StartPreview {
                objectName: "startPreview"
                Layout.fillWidth: true
                avatarId: vm.selectedId
                dateLine: vm.dateLine
                greeting: vm.greeting
                welcomeLine: vm.welcomeLine
                spoken: vm.previewSpoken
                stacked: vm.previewStacks(Theme.textScale)
                reducedMotion: screen.session ? screen.session.reducedMotion : false
            }
            StyledText {
                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.bottomMargin: 10
                style: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors).style
                color: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors).color
                text: vm.pickerLabel
            }
            TryOnPicker {
                objectName: "tryOnPicker"
                Layout.fillWidth: true
                tiles: vm.tiles
                tileWidth: vm.pickerTileWidth(width)
                onPicked: id => vm.select(id)
            }
            StyledText {
                objectName: "tryOnName"
                Layout.fillWidth: true
                Layout.topMargin: 20
                role: "headlineSmall"
                text: vm.name
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            StyledText {
                Layout.fillWidth: true
                Layout.topMargin: 4
                role: "bodyMedium"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                text: vm.description
                wrapMode: Text.Wrap
            }
        }
    }

    TryOnActionBar {
        id: actionBar
        objectName: "tryOnActionBar"
        visible: vm.found
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        model: vm.bar
        busy: vm.busy
        onActivated: vm.activate()
    }

    SnackBarHost {
        id: snackBars
        anchors { left: parent.left; right: parent.right; bottom: actionBar.visible ? actionBar.top : parent.bottom }
    }
}
