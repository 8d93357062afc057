import QtQuick
import Lumora.Theme
import Lumora.Design

// A name that fits its tile: its longest word shrinks the size, never below
// 11, and the box keeps room for two lines at the style's own size.
StyledText {
    id: root

    property string name
    property real availableWidth: 100
    property QtObject rules
    readonly property real styleSize: 13.5

    role: "labelLarge"
    size: root.rules ? root.rules.fittedNameSize(root.name, root.availableWidth, root.style.family,
                                                 root.styleSize * Theme.textScale, root.style.weight,
                                                 root.styleSize)
                     : root.styleSize
    height: Math.max(implicitHeight, root.rules ? root.rules.fittedNameMinHeight(root.styleSize, root.style.height,
                                                                                 Theme.textScale) : 0)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    text: root.name
    Accessible.ignored: true
}
