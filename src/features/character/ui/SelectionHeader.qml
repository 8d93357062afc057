import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop

// The avatar on view: its moving portrait, which opens it large, and its
// label, name and description. Above a text scale of 1.3 the portrait
// stands above the text.
Item {
    id: root

    /// The view model's header: id, name, description, label, happy,
    /// portraitLabel, viewLarge.
    property var header
    readonly property bool stacked: Theme.textScale > 1.3
    readonly property var labelLook: DesignLabels.sectionLabelStyle(Theme.text, Theme.colors)

    signal open()

    objectName: "selectionHeader"
    implicitHeight: root.stacked ? portrait.height + 12 + texts.implicitHeight
                                 : Math.max(portrait.height, texts.implicitHeight)

    T.AbstractButton {
        id: portrait
        objectName: "headerPortrait"
        width: 132
        height: frame.height
        padding: 0
        Accessible.role: Accessible.Button
        Accessible.name: root.header.portraitLabel
        Accessible.onPressAction: root.open()
        onClicked: root.open()

        contentItem: Item {
            PortraitFrame {
                id: frame
                width: 132
                height: implicitHeight
                highlighted: true

                CharacterView {
                    anchors.fill: parent
                    avatarId: root.header.id
                    mood: root.header.happy ? CharacterMood.Happy : CharacterMood.Idle
                    animate: true
                    reducedMotion: Theme.reducedMotion
                    Accessible.ignored: true
                }
            }
            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                width: 36
                height: 36
                radius: 18
                color: Theme.colors.surface
                border.width: 1
                border.color: Theme.colors.onSurface
                Icon {
                    anchors.centerIn: parent
                    name: "zoom_in"
                    size: 20
                    color: Theme.colors.onSurface
                }
            }
        }
        background: Item {
            FocusOutline { shown: portrait.visualFocus }
        }
    }

    Column {
        id: texts
        x: root.stacked ? 0 : portrait.width + 16
        y: root.stacked ? portrait.height + 12 : Math.max(0, portrait.height - implicitHeight)
        width: root.stacked ? root.width : root.width - portrait.width - 16
        spacing: 4

        StyledText {
            width: parent.width
            style: root.labelLook.style
            color: Theme.colors.primary
            wrapMode: Text.Wrap
            text: root.header.label
        }
        StyledText {
            objectName: "headerName"
            width: parent.width
            role: "titleLarge"
            wrapMode: Text.Wrap
            text: root.header.name
            Accessible.role: Accessible.Heading
            Accessible.name: root.header.name
        }
        StyledText {
            width: parent.width
            role: "bodyMedium"
            font.italic: true
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.Wrap
            text: root.header.description
        }
        TextButton {
            objectName: "headerViewLarge"
            text: root.header.viewLarge
            iconName: "zoom_in"
            onClicked: root.open()
        }
    }
}
