import QtQuick
import Lumora.Theme
import Lumora.Design

// A section's title in capitals, marked as a header, with an optional
// subtitle below it.
Column {
    id: root

    property string title
    property string subtitle
    readonly property var look: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)

    topPadding: 24
    bottomPadding: 8

    StyledText {
        width: root.width
        style: root.look.style
        color: root.look.color
        text: DesignLabels.shownCapitals(root.title)
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    StyledText {
        width: root.width
        visible: root.subtitle.length > 0
        role: "bodySmall"
        color: Theme.colors.onSurfaceVariant
        text: root.subtitle
        wrapMode: Text.Wrap
    }
}
