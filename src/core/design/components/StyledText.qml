import QtQuick
import Lumora.Theme
import Lumora.Design

// A plain text in one style of the text theme in force (the serif question
// scale inside a QuestionTypography), sized by the user's text scale unless
// `scaled` is off.
Text {
    id: root

    /// A style name of the text theme ("bodyLarge").
    property string role: "bodyMedium"
    /// Replaces the role's style, for derived styles (kicker, section label).
    property var style: Typography.text[role]
    property int weight: style.weight
    property real spacing: style.letterSpacing
    property bool scaled: true

    textFormat: Text.PlainText
    color: Theme.colors.onSurface
    font.family: style.family
    font.pixelSize: style.pixelSize * (scaled ? Theme.textScale : 1)
    font.weight: weight
    font.letterSpacing: spacing
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize * style.height
    verticalAlignment: Text.AlignVCenter
}
