import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// Text in one of the theme's styles, as plain text unless a caller asks for more.
T.Label {
    id: control

    property textStyle style: Theme.text.bodyMedium
    property bool underline: false

    color: Theme.colors.onSurface
    textFormat: Text.PlainText
    font: Style.font(style, Theme.textScale, underline)
    lineHeightMode: Text.FixedHeight
    lineHeight: style.lineHeight * Theme.textScale
    verticalAlignment: Text.AlignVCenter
}
