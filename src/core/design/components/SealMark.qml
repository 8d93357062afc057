import QtQuick
import Lumora.Theme
import Lumora.Design

// The scalloped paragraph seal of certificates and their notices: the disc
// in `color`, rings and "§" in `inkColor`; one picture for screen readers.
SealPainter {
    property real size: 56

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    color: Theme.colors.primary
    inkColor: Theme.colors.surface
    Accessible.role: Accessible.Graphic
    Accessible.name: "Siegel mit Paragraf"
}
