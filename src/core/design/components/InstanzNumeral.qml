import QtQuick
import Lumora.Theme

// The Roman numeral of a court instance in a 44 × 44 box, optionally filled
// and ringed; it keeps its size at every text scale.
Rectangle {
    id: root

    property string numeral
    property color numeralColor: Theme.colors.onSurface
    /// Transparent for no fill, and for no ring.
    property color fillColor: "transparent"
    property color ringColor: "transparent"

    implicitWidth: 44
    implicitHeight: 44
    width: 44
    height: 44
    color: fillColor
    border.width: ringColor.a > 0 ? 2 : 0
    border.color: ringColor
    Accessible.ignored: true

    StyledText {
        anchors.centerIn: parent
        style: Theme.text.titleMedium
        size: 18
        weight: Font.Bold
        lineFactor: 1.0
        scaled: false
        color: root.numeralColor
        text: root.numeral
    }
}
