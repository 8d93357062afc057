import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop

// The try-on's choice of avatars: one framed tile each, the chosen one
// highlighted, with "gehört dir" or its price below.
Flow {
    id: root

    property var tiles: []
    property real tileWidth: 80

    signal picked(string id)

    spacing: 12

    Repeater {
        model: root.tiles
        T.AbstractButton {
            id: tile
            required property var modelData
            objectName: "pickerTile"
            width: root.tileWidth
            implicitHeight: body.implicitHeight
            checkable: false
            Accessible.role: Accessible.Button
            Accessible.name: modelData.spoken
            Accessible.checkable: true
            Accessible.checked: modelData.selected
            onClicked: root.picked(modelData.id)
            contentItem: Column {
                id: body
                spacing: 4
                PortraitFrame {
                    width: root.tileWidth
                    heightFactor: 1.25
                    selected: tile.modelData.selected
                    highlighted: tile.modelData.selected
                    CharacterView {
                        anchors.fill: parent
                        avatarId: tile.modelData.id
                        animate: false
                        Accessible.ignored: true
                    }
                }
                StyledText {
                    width: root.tileWidth
                    role: "labelMedium"
                    font.italic: true
                    weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: tile.modelData.selected ? Theme.colors.primary : Theme.colors.onSurfaceVariant
                    text: tile.modelData.caption
                    Accessible.ignored: true
                }
            }
        }
    }
}
