import QtQuick
import Lumora.Theme

// A hairline rule in the outline colour, horizontal unless `vertical`.
Rectangle {
    property bool vertical: false

    implicitWidth: vertical ? Theme.metrics.dividerThickness : 0
    implicitHeight: vertical ? 0 : Theme.metrics.dividerThickness
    color: Theme.components.divider
    Accessible.ignored: true
}
