import QtQuick
import Lumora.Theme
import Lumora.Profile

// The three-part bar of a subject's readiness: secure filled, working
// hatched, open left empty, inside a thin border. One node for screen readers.
Rectangle {
    id: root

    property int secure: 0
    property int working: 0
    property int total: 0
    property string spoken

    readonly property real inner: width - 2
    readonly property real secureWidth: total > 0 ? inner * secure / total : 0
    readonly property real workingWidth: total > 0 ? inner * working / total : 0

    implicitHeight: 14
    color: "transparent"
    border.width: 1
    border.color: Theme.colors.onSurface
    Accessible.role: Accessible.ProgressBar
    Accessible.name: spoken

    Rectangle {
        visible: root.secure > 0
        x: 1
        y: 1
        width: root.secureWidth
        height: root.height - 2
        color: Theme.colors.primary
    }
    HatchPainter {
        visible: root.working > 0
        x: 1 + root.secureWidth
        y: 1
        width: root.workingWidth
        height: root.height - 2
        color: Theme.colors.primary
    }
}
