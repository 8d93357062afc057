import QtQuick
import Lumora.Theme
import Lumora.Design

// A plain text in one style of the text theme in force (the serif question
// scale inside a QuestionTypography), sized by the user's text scale unless
// `scaled` is off. The size, weight, spacing or line height a view names
// replaces the style's own; lines are as tall as the style's height factor
// makes them, so texts of one style keep one rhythm wherever they stand.
Text {
    id: root

    /// A style name of the text theme ("bodyLarge").
    property string role: "bodyMedium"
    /// Replaces the role's style, for derived styles (kicker, section label).
    property var style: Typography.text[role]
    property real size: style.pixelSize
    property int weight: style.weight
    property real spacing: style.letterSpacing
    /// The line height as a multiple of the font size.
    property real lineFactor: style.height
    property bool scaled: true

    textFormat: Text.PlainText
    color: Theme.colors.onSurface
    font.family: style.family
    font.pixelSize: size * (scaled ? Theme.textScale : 1)
    font.weight: weight
    font.letterSpacing: spacing
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize * lineFactor
    verticalAlignment: Text.AlignVCenter
}
