import QtQuick
import Lumora.Theme
import Lumora.Design

// The round paragraph stamp of a finished Akte, pale while not yet earned;
// a picture, so screen readers skip it. It is inked in the theme's primary
// colour: the brand red in the light theme, a lighter red that stands out
// from the dark page in the dark one.
StampPainter {
    property real size: 64
    property bool faded: false

    implicitWidth: size
    implicitHeight: size
    inkOpacity: faded ? 0.25 : 0.9
    ink: Theme.colors.primary
    Accessible.ignored: true
}
