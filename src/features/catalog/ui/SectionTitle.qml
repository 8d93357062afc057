import QtQuick
import Lumora.Theme

// A section header: the title in capitals as a section label, an optional subtitle.
Column {
    id: root

    property string title
    property string subtitle

    topPadding: 24
    bottomPadding: 8
    spacing: 2

    StyledLabel {
        width: root.width
        text: root.title.toLocaleUpperCase(Qt.locale("de_AT"))
        style: Theme.text.labelMedium
        font.weight: Font.Bold
        font.letterSpacing: 1.6
        color: Theme.colors.onSurfaceVariant
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    StyledLabel {
        width: root.width
        visible: root.subtitle.length > 0
        text: root.subtitle
        style: Theme.text.bodySmall
        color: Theme.colors.onSurfaceVariant
    }
}
