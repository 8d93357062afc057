import QtQuick
import Lumora.Design

// The coin picture, a square of `size`; a picture, so screen readers skip it.
CoinPainter {
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true
}
