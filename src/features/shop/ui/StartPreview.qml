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

        GridLayout {
            Layout.fillWidth: true
            columns: root.stacked ? 1 : 2
            columnSpacing: 12
            rowSpacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                spacing: 4
                StyledText {
                    Layout.fillWidth: true
                    role: "bodySmall"
                    font.italic: true
                    color: Theme.colors.onSurfaceVariant
                    text: root.dateLine
                    wrapMode: Text.Wrap
                }
                StyledText {
                    objectName: "tryOnGreeting"
                    Layout.fillWidth: true
                    role: "headlineSmall"
                    size: 27
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    text: root.greeting
                }
                StyledText {
                    Layout.fillWidth: true
                    role: "bodyMedium"
                    font.italic: true
                    color: Theme.colors.onSurfaceVariant
                    text: root.welcomeLine
                    wrapMode: Text.Wrap
                }
            }
            ShopFrame {
                Layout.alignment: root.stacked ? Qt.AlignHCenter : (Qt.AlignRight | Qt.AlignBottom)
                width: 112
                heightFactor: 1.35
                flagStripes: true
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
