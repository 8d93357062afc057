import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Shop
import Lumora.Character

// The character tab: the avatar on view, the filter tabs over the grid of
// all avatars, and the action bar; from 840 wide the avatar on view stands
// in a side panel. Avatars are opened large in the preview, one at a time.
Item {
    id: screen
    objectName: "characterScreen"

    required property QtObject session
    property var params: ({})
    readonly property bool wide: width >= 840

    CharacterViewModel {
        id: vm
        session: screen.session
        busy: preview.busy
        onPreviewRequested: id => preview.open(id)
        onEquipRequested: id => preview.equip(id)
    }

    AvatarPreview {
        id: preview
        session: screen.session
        onMessage: text => snackBars.queue.show(text)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 64
        color: Theme.components.appBarBackground

        Label {
            anchors { left: parent.left; leftMargin: 16; right: balance.left; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            text: vm.title
            style: Theme.metrics.appBarTitle
            elide: Text.ElideRight
            color: Theme.components.appBarForeground
            Accessible.role: Accessible.Heading
        }
        CoinBalance {
            id: balance
            objectName: "characterBalance"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            compact: true
            figures: vm.coinBalance
            tapAction: () => vm.openShop()
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.metrics.borderWidth
            color: Theme.components.border
        }
    }

    Component {
        id: headerComponent
        SelectionHeader {
            header: vm.header
            onOpen: vm.openSelected()
        }
    }

    Flickable {
        id: side
        objectName: "characterSidePanel"
        visible: screen.wide
        anchors { left: parent.left; top: bar.bottom; bottom: actionBar.top }
        width: visible ? 340 : 0
        contentWidth: width
        contentHeight: sideHeader.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        Loader {
            id: sideHeader
            x: 16
            y: 16
            width: side.width - 32
            active: screen.wide
            sourceComponent: headerComponent
        }
    }
    Rectangle {
        id: sideDivider
        visible: screen.wide
        anchors { left: side.right; top: bar.bottom; bottom: actionBar.top }
        width: visible ? 1 : 0
        color: Theme.colors.outline
    }

    Flickable {
        id: main
        objectName: "characterScroller"
        anchors { left: sideDivider.right; right: parent.right; top: bar.bottom; bottom: actionBar.top }
        contentWidth: width
        contentHeight: column.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 16
            y: 16
            width: main.width - 32
            spacing: 16

            Loader {
                width: column.width
                active: !screen.wide
                visible: active
                sourceComponent: headerComponent
            }
            FilterTabs {
                width: column.width
                tabs: vm.tabs
                onChange: filter => vm.filter = filter
            }
            StyledText {
                objectName: "characterEmpty"
                visible: vm.emptyText.length > 0
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                role: "bodyLarge"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: vm.emptyText
            }
            Grid {
                id: grid
                objectName: "characterGrid"
                readonly property real tileWidth: vm.tileWidth(column.width)
                width: column.width
                columns: vm.columns(column.width)
                columnSpacing: 12
                rowSpacing: 16

                Repeater {
                    model: vm.tiles
                    PortraitTile {
                        required property var modelData
                        tile: modelData
                        tileWidth: grid.tileWidth
                        rules: vm
                        onTapped: id => vm.tapTile(id)
                    }
                }
            }
        }
    }

    CharacterActionBar {
        id: actionBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        bar: vm.actionBar
        onTriggered: vm.runAction()
    }

    SnackBarHost {
        id: snackBars
        anchors { left: parent.left; right: parent.right; bottom: actionBar.top }
    }
}
