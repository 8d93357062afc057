import QtQuick
import Lumora.Theme

// A button's one-line label that shrinks to the width it gets instead of
// eliding.
Text {
    property color ink: Theme.colors.onSurface

    textFormat: Text.PlainText
    color: ink
    font.family: Theme.metrics.buttonLabel.family
    font.pixelSize: Theme.metrics.buttonLabel.pixelSize * Theme.textScale
    font.weight: Theme.metrics.buttonLabel.weight
    font.letterSpacing: Theme.metrics.buttonLabel.letterSpacing
    maximumLineCount: 1
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
