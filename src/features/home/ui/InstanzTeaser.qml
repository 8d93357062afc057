import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Home

// The current instance of the Instanzenzug as one card: numeral, label,
// the stage and next goal, and the stage bars; it opens the Instanzenzug.
AppCard {
    id: root

    /// HomeViewModel.teaser.
    property var teaser: ({})

    accessibleName: teaser.spoken ?? ""

    Column {
        spacing: 14
        Accessible.ignored: true

        Item {
            width: parent.width
            implicitHeight: Math.max(44, texts.implicitHeight)

            InstanzNumeral {
                id: numeral
                anchors.verticalCenter: parent.verticalCenter
                numeral: root.teaser.numeral ?? ""
                numeralColor: Theme.colors.surface
                fillColor: Theme.colors.onSurface
            }
            Column {
                id: texts
                anchors.verticalCenter: parent.verticalCenter
                x: numeral.width + 14
                width: parent.width - x - 32
                spacing: 2
                StyledText {
                    width: parent.width
                    style: Theme.text.titleMedium
                    wrapMode: Text.Wrap
                    text: root.teaser.title ?? ""
                }
                StyledText {
                    width: parent.width
                    style: Theme.text.bodySmall
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.Wrap
                    text: root.teaser.line ?? ""
                }
            }
            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
            }
        }
        StageSegments {
            width: parent.width
            fills: root.teaser.stageFills ?? []
            fillColor: Theme.colors.primary
            trackColor: Theme.colors.outline
            barHeight: 10
        }
    }
}
