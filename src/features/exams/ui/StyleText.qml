import QtQuick
import Lumora.Theme

// Plain text in a style of the theme's text scale, with the size, weight,
// spacing or line height a view names overriding the style's own; follows
// the user's text scale unless `scaled` is off.
Text {
    id: root

    property var style: Theme.text.bodyMedium
    property real size: style.pixelSize
    property int weight: style.weight
    property real spacing: style.letterSpacing
    property real lineFactor: style.height
    property bool scaled: true

    textFormat: Text.PlainText
    color: Theme.colors.onSurface
    font.family: style.family
    font.pixelSize: size * (scaled ? Theme.textScale : 1)
    font.weight: weight
    font.letterSpacing: spacing
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.ceil(font.pixelSize * lineFactor)
    verticalAlignment: Text.AlignVCenter
}
