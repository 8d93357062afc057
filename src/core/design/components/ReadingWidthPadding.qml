import QtQuick

// A centred block at most 720 wide with 24 pixels of padding round its
// child, for the boot pages.
Item {
    id: root

    default property Item content

    implicitWidth: content ? Math.min(content.implicitWidth + 48, 720) : 48
    implicitHeight: content ? content.height + 48 : 48

    onContentChanged: if (content) content.parent = frame

    Item {
        id: frame
        anchors.centerIn: parent
        width: Math.min(root.width, 720) - 48
        height: root.content ? root.content.height : 0
    }
    Binding {
        target: root.content
        property: "width"
        value: frame.width
        when: root.content !== null
    }
}
