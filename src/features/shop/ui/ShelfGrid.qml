import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop

// The shelf: the week's further avatars in rows of three or six, each in
// its frame above a name plate with its price; a tap opens the preview.
Item {
    id: root

    property var tiles: []
    property int columns: 3
    property real tileWidth: 100
    /// Whether a tap on a tile opens the large preview.
    property bool canPreview: false
    readonly property color priceColor: Theme.dark ? Theme.feedback.coinText : Theme.colors.onPrimaryContainer

    signal preview(string id)

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: root.width
        columns: root.columns
        columnSpacing: 12
        rowSpacing: 16
        Repeater {
            model: root.tiles
            T.AbstractButton {
                id: tile
                required property var modelData
                required property int index
                objectName: "shelfTile"
                width: root.tileWidth
                implicitHeight: body.implicitHeight
                enabled: root.canPreview
                Accessible.role: root.canPreview ? Accessible.Button : Accessible.StaticText
                Accessible.name: modelData.spoken
                onClicked: root.preview(modelData.id)
                contentItem: Column {
                    id: body
                    spacing: 0
                    PortraitFrame {
                        width: root.tileWidth
                        heightFactor: 1.15
                        CharacterView {
                            anchors.fill: parent
                            avatarId: tile.modelData.id
                            animate: false
                            Accessible.ignored: true
                        }
                    }
                    Rectangle {
                        width: root.tileWidth
                        implicitHeight: plate.implicitHeight + 12
                        color: Theme.feedback.coinFill
                        border.width: 1
                        border.color: Theme.feedback.coinBorder
                        Column {
                            id: plate
                            x: 4
                            y: 6
                            width: parent.width - 8
                            StyledText {
                                width: parent.width
                                role: "labelLarge"
                                size: 13.5
                                horizontalAlignment: Text.AlignHCenter
                                // Two lines for every name, so the plates of a row line up;
                                // a long word shrinks rather than breaks.
                                height: 2 * lineHeight
                                maximumLineCount: 2
                                wrapMode: Text.WordWrap
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 9
                                elide: Text.ElideRight
                                text: tile.modelData.name
                                Accessible.ignored: true
                            }
                            StyledText {
                                width: parent.width
                                role: "bodyMedium"
                                font.italic: true
                                weight: Font.Bold
                                horizontalAlignment: Text.AlignHCenter
                                color: root.priceColor
                                text: tile.modelData.price
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }
}
