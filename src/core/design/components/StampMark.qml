import QtQuick
import Lumora.Design

// The round paragraph stamp of a finished Akte, pale while not yet earned;
// a picture, so screen readers skip it.
StampPainter {
    property real size: 64
    property bool faded: false

    implicitWidth: size
    implicitHeight: size
    inkOpacity: faded ? 0.25 : 0.9
    Accessible.ignored: true
}
