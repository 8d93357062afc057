import QtQuick
import Lumora.Theme
import Lumora.Controls

// Wrapped plain text in one of the theme's styles.
Label {
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
    lineHeightMode: Text.ProportionalHeight
    lineHeight: 1.0
}
