import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop

// The top of the start page as it would look with the avatar on view: the
// masthead, today's date, the greeting and the animated portrait.
Rectangle {
    id: root

    property string avatarId
    property string dateLine
    property string greeting
    property string welcomeLine
    property string spoken
    property bool stacked: false
    property bool reducedMotion: false

    implicitHeight: column.implicitHeight + 32
    color: Theme.colors.surface
    border.width: 2
    border.color: Theme.colors.onSurface

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Accessible.ignored: true
            RowLayout {
                spacing: 8
                LumoraLogo { size: 18 }
                StyledText {
                    role: "labelSmall"
                    spacing: 3
                    weight: Font.Bold
                    text: "LUMORA"
                }
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1.5; color: Theme.colors.primary }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.colors.primary }
        }

        Item {
            id: body
            Layout.fillWidth: true
            readonly property real textWidth: root.stacked ? width : Math.max(0, width - portrait.width - 12)
            implicitHeight: root.stacked ? texts.implicitHeight + 12 + portrait.height
                                         : Math.max(texts.implicitHeight, portrait.height)

            Column {
                id: texts
                width: body.textWidth
                // Beside the portrait the text stands at its bottom.
                y: root.stacked ? 0 : body.height - implicitHeight
                spacing: 4
                StyledText {
                    width: parent.width
                    role: "bodySmall"
                    font.italic: true
                    color: Theme.colors.onSurfaceVariant
                    text: root.dateLine
                    wrapMode: Text.Wrap
                }
                StyledText {
                    objectName: "tryOnGreeting"
                    width: parent.width
                    role: "headlineSmall"
                    size: 27
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    text: root.greeting
                }
                StyledText {
                    width: parent.width
                    role: "bodyMedium"
                    font.italic: true
                    color: Theme.colors.onSurfaceVariant
                    text: root.welcomeLine
                    wrapMode: Text.Wrap
                }
            }
            PortraitFrame {
                id: portrait
                x: root.stacked ? (body.width - width) / 2 : body.width - width
                y: root.stacked ? texts.implicitHeight + 12 : body.height - height
                width: 112
                heightFactor: 1.35
                flagStripes: true
                outsideColor: Theme.colors.surface
                CharacterView {
                    objectName: "tryOnAvatar"
                    anchors.fill: parent
                    avatarId: root.avatarId
                    mood: CharacterMood.Happy
                    animate: !root.reducedMotion
                    reducedMotion: root.reducedMotion
                    semanticLabel: root.spoken
                }
            }
        }
    }
}
