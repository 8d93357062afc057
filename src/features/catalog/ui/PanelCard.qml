import QtQuick
import Lumora.Theme

// A square card with the 2-pixel border; its children sit inside the padding.
Rectangle {
    id: root

    default property alias content: inner.data
    property real padding: 16

    color: Theme.colors.surface
    border.width: 2
    border.color: Theme.colors.onSurface
    implicitHeight: inner.childrenRect.height + 2 * padding

    Item {
        id: inner
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: childrenRect.height
    }
}
