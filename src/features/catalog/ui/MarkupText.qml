import QtQuick
import Lumora.Theme
import Lumora.Catalog

// An answer text with its bold, italic and underline tags rendered. Rich
// text comes only from the C++ formatter's escaped runs; a text without tags
// stays plain text.
Text {
    id: root

    /// The catalog text, tags included.
    property string markup
    property var style: Theme.text.bodyLarge
    readonly property bool styled: Markup.hasMarkup(markup)

    text: styled ? Markup.styledText(markup) : markup
    textFormat: styled ? Text.StyledText : Text.PlainText
    color: Theme.colors.onSurface
    wrapMode: Text.Wrap
    font.family: style.family
    font.pixelSize: style.pixelSize * Theme.textScale
    font.weight: style.weight
    font.letterSpacing: style.letterSpacing
    Accessible.name: Markup.plain(markup)
}
