import QtQuick

// Limits one child to a reading width, centred and top-aligned; as tall as
// the child.
Item {
    id: root

    default property Item content
    property real maxWidth: 720

    implicitWidth: content ? Math.min(content.implicitWidth, maxWidth) : 0
    implicitHeight: content ? content.height : 0

    onContentChanged: if (content) content.parent = root

    Binding {
        target: root.content
        property: "width"
        value: Math.min(root.width, root.maxWidth)
        when: root.content !== null
    }
    Binding {
        target: root.content
        property: "x"
        value: Math.max(0, (root.width - Math.min(root.width, root.maxWidth)) / 2)
        when: root.content !== null
    }
    Binding {
        target: root.content
        property: "y"
        value: 0
        when: root.content !== null
    }
}
