import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Home

// Mode tiles in two equal columns, a row's tiles equally high, or one below
// the other when the width is small or the text large.
GridLayout {
    id: root

    property var tiles: []
    readonly property bool inGrid: HomeLayout.tilesInGrid(width, Theme.textScale)
    signal open(string target)

    columns: inGrid ? 2 : 1
    columnSpacing: 10
    rowSpacing: 10

    Repeater {
        model: root.tiles
        ModeTile {
            required property var modelData
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: root.inGrid ? (root.width - 10) / 2 : root.width
            tile: modelData
            inGrid: root.inGrid
            onClicked: root.open(modelData.target)
        }
    }
}
