import QtQuick
import Lumora.Theme
import Lumora.Design

// A kicker in capitals followed by a rule to the end of the line. It is
// announced as a header with the text as the caller wrote it.
Item {
    id: root

    property string text
    readonly property var look: DesignLabels.kickerStyle(Typography.text, Theme.colors)

    implicitWidth: label.implicitWidth + 12 + 24
    implicitHeight: label.implicitHeight

    Accessible.role: Accessible.Heading
    Accessible.name: text

    StyledText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, root.width - 32))
        style: root.look.style
        spacing: 2.0
        color: root.look.color
        text: DesignLabels.shownCapitals(root.text)
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: label.width + 12
        width: Math.max(0, root.width - x)
        height: 2
        color: Theme.colors.onSurface
    }
}
