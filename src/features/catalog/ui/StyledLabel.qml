import QtQuick
import Lumora.Theme

// A plain text in one style of a type scale; catalog text is never rich here.
Text {
    property var style: Theme.text.bodyMedium

    textFormat: Text.PlainText
    color: Theme.colors.onSurface
    wrapMode: Text.Wrap
    font.family: style.family
    font.pixelSize: style.pixelSize * Theme.textScale
    font.weight: style.weight
    font.letterSpacing: style.letterSpacing
}
