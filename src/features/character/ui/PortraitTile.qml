import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop
import Lumora.Character

// One avatar of the collection: its still portrait and a name plate with
// its status. One button for assistive technology.
T.AbstractButton {
    id: root

    /// One entry of the view model's tiles.
    property var tile
    property real tileWidth: 100
    /// The view model, for the fitted name size.
    property QtObject rules

    signal tapped(string id)

    readonly property bool coinTile: root.tile.coinTile
    readonly property color statusColor: {
        switch (root.tile.statusKind) {
        case "equipped": return Theme.feedback.correct
        case "price": return ShopWidgets.priceColor(Theme.dark, Theme.feedback)
        default: return Theme.colors.onSurfaceVariant
        }
    }

    objectName: "portraitTile"
    width: root.tileWidth
    implicitWidth: root.tileWidth
    implicitHeight: content.implicitHeight
    padding: 0
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: root.tile.label
    Accessible.selectable: true
    Accessible.selected: root.tile.selected
    Accessible.onPressAction: root.tapped(root.tile.id)

    onClicked: root.tapped(root.tile.id)

    contentItem: Column {
        id: content
        width: root.tileWidth
        spacing: 0

        PortraitFrame {
            width: root.tileWidth
            height: implicitHeight
            selected: root.tile.selected
            highlighted: root.tile.selected

            CharacterView {
                anchors.fill: parent
                avatarId: root.tile.id
                mood: CharacterMood.Idle
                animate: false
                reducedMotion: Theme.reducedMotion
                Accessible.ignored: true
            }
        }
        Rectangle {
            width: root.tileWidth
            height: plate.height + 8
            color: root.coinTile ? Theme.feedback.coinFill : Theme.colors.surface
            border.width: 1
            border.color: root.coinTile ? Theme.feedback.coinBorder : Theme.colors.outline

            Column {
                id: plate
                x: 4
                y: 4
                width: parent.width - 8

                FittedName {
                    width: plate.width
                    name: root.tile.name
                    availableWidth: root.tileWidth - 8
                    rules: root.rules
                }
                StyledText {
                    width: plate.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "labelMedium"
                    font.italic: true
                    weight: root.tile.statusKind === "equipped" || root.tile.statusKind === "price"
                            ? Font.Bold : Font.Normal
                    color: root.statusColor
                    elide: Text.ElideRight
                    text: root.tile.statusText
                    Accessible.ignored: true
                }
            }
        }
    }

    background: Item {
        FocusOutline { shown: root.visualFocus }
    }
}
