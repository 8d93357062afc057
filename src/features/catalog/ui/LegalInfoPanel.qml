import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// Reasoning, legal reference, source link and how current the content is.
Column {
    id: root

    /// The map `legalInfo` builds for the question.
    property var legal: ({})
    signal openSourceRequested()

    spacing: 0

    Row {
        width: root.width
        spacing: 6
        StyledText {
            text: root.legal.heading || ""
            style: Theme.text.labelMedium
            weight: Font.Bold
            spacing: 1.6
            color: Theme.colors.primary
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.Heading
            Accessible.name: root.legal.headingAccessible || ""
        }
        TextEdit {
            visible: (root.legal.citation || "").length > 0
            width: Math.min(implicitWidth, root.width - 120)
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: root.legal.citation || ""
            color: Theme.colors.primary
            font.family: Theme.text.labelMedium.family
            font.pixelSize: Theme.text.labelMedium.pixelSize * Theme.textScale
            font.weight: Font.Bold
            font.letterSpacing: 0.4
            Accessible.name: root.legal.citationAccessible || ""
        }
    }
    Item { width: 1; height: 6 }
    TextEdit {
        width: root.width
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        text: root.legal.explanation || ""
        color: root.legal.hasExplanation ? Theme.colors.onSurface : Theme.colors.onSurfaceVariant
        selectionColor: Theme.feedback.highlight
        font.family: root.legal.hasExplanation ? Theme.questionText.bodyLarge.family : Theme.text.bodyMedium.family
        font.pixelSize: (root.legal.hasExplanation ? Theme.questionText.bodyLarge.pixelSize
                                                   : Theme.text.bodyMedium.pixelSize) * Theme.textScale
    }
    Item { width: 1; height: missing.visible ? 4 : 0 }
    StyledText {
        id: missing
        wrapMode: Text.Wrap
        width: root.width
        visible: text.length > 0
        text: root.legal.missingCitation || ""
        color: Theme.colors.onSurfaceVariant
    }
    Item { width: 1; height: link.visible ? 4 : 0 }
    TextButton {
        id: link
        objectName: "legalSourceLink"
        visible: (root.legal.linkLabel || "").length > 0
        text: root.legal.linkLabel || ""
        iconName: "open_in_new"
        leftPadding: 0
        onClicked: root.openSourceRequested()
    }
    Item { width: 1; height: 8 }
    StyledText {
        wrapMode: Text.Wrap
        width: root.width
        text: root.legal.legalStatus || ""
        style: Theme.text.bodySmall
        color: Theme.colors.onSurfaceVariant
    }
    StyledText {
        wrapMode: Text.Wrap
        width: root.width
        text: root.legal.importLine || ""
        style: Theme.text.bodySmall
        color: Theme.colors.onSurfaceVariant
    }
    Item { width: 1; height: review.visible ? 12 : 0 }
    InfoBanner {
        id: review
        objectName: "legalReviewBanner"
        width: root.width
        visible: text.length > 0
        text: root.legal.reviewBanner || ""
        icon: "flag"
        foreground: Theme.feedback.partial
        background: Theme.feedback.partialContainer
    }
}
