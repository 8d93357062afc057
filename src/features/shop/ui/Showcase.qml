import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Avatar
import Lumora.Shop

// The shop window: the avatar of the week in its flag-striped frame beside
// its name, description, price and the way to the try-on; at a large text
// scale the portrait stands above the text.
Rectangle {
    id: root

    property var item: ({})
    property string kicker
    property string tryOnLabel
    property bool stacked: false
    /// Whether a tap on the portrait opens the large preview.
    property bool canPreview: false
    readonly property var kickerLook: DesignLabels.kickerStyle(Typography.text, Theme.colors)

    signal tryOn()
    signal preview()

    implicitHeight: layout.implicitHeight + 32
    color: Theme.colors.surface
    border.width: 2
    border.color: Theme.colors.onSurface

    GridLayout {
        id: layout
        x: 16
        y: 16
        width: root.width - 32
        columns: root.stacked ? 1 : 2
        columnSpacing: 16
        rowSpacing: 16

        T.AbstractButton {
            id: portrait
            objectName: "showcasePortrait"
            Layout.alignment: Qt.AlignTop | (root.stacked ? Qt.AlignHCenter : Qt.AlignLeft)
            implicitWidth: frame.width
            implicitHeight: frame.height
            enabled: root.canPreview
            Accessible.role: root.canPreview ? Accessible.Button : Accessible.Graphic
            Accessible.name: root.item.portraitSpoken ?? ""
            onClicked: root.preview()
            contentItem: Item {
                PortraitFrame {
                    id: frame
                    width: 128
                    height: implicitHeight
                    heightFactor: 1.35
                    flagStripes: true
                    outsideColor: Theme.colors.surface
                    CharacterView {
                        anchors.fill: parent
                        avatarId: root.item.id ?? ""
                        animate: false
                        Accessible.ignored: true
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 6
            StyledText {
                Layout.fillWidth: true
                style: root.kickerLook.style
                color: root.kickerLook.color
                text: root.kicker
            }
            StyledText {
                objectName: "showcaseName"
                Layout.fillWidth: true
                role: "titleLarge"
                text: root.item.name ?? ""
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            StyledText {
                Layout.fillWidth: true
                role: "bodyMedium"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                text: root.item.description ?? ""
                wrapMode: Text.Wrap
            }
            PricePlate {
                Layout.topMargin: 4
                price: root.item.price ?? 0
            }
            FilledButton {
                objectName: "tryOnButton"
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: root.tryOnLabel
                trailingIconName: "arrow_forward"
                onClicked: root.tryOn()
            }
            StyledText {
                objectName: "showcaseMoneyLine"
                Layout.fillWidth: true
                role: "bodySmall"
                font.italic: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.onSurfaceVariant
                text: root.item.moneyLine ?? ""
                wrapMode: Text.Wrap
            }
        }
    }
}
