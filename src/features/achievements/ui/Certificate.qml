import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Achievements

// The framed certificate: logo, brand line, "URKUNDE", the paragraph rule,
// the confirmation with the name and the phrase, the target over its unit
// or the quoted title, and the place, signature and seal along the foot.
Rectangle {
    id: root

    required property CertificateModel model

    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.colors.onSurface
    implicitHeight: inner.height + 16

    // The hard shadow, offset without blur.
    Rectangle {
        z: -1
        x: 5
        y: 5
        width: root.width
        height: root.height
        color: Theme.colors.outline
    }

    Rectangle {
        id: inner
        x: 8
        y: 8
        width: root.width - 16
        height: column.implicitHeight + 22 + 18 + 2 * 3.5
        color: "transparent"
        border.width: 1
        border.color: Theme.colors.primary
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2.5
            color: "transparent"
            border.width: 1
            border.color: Theme.colors.primary
        }

        Column {
            id: column
            x: 3.5 + 18
            y: 3.5 + 22
            width: inner.width - 2 * (3.5 + 18)

            LumoraLogo {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 40
                sourceSize: Qt.size(160, 160)
            }
            Item { width: 1; height: 8 }
            StyledText {
                objectName: "certificateBrand"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "labelMedium"
                size: 12
                weight: Font.Bold
                spacing: 3.4
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: root.model.brandLine
            }
            Item { width: 1; height: 10 }
            StyledText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headlineLarge"
                size: 40
                spacing: 4
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                text: root.model.heading
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { width: 1; height: 10 }
            Item {
                width: parent.width
                height: sign.height
                Accessible.ignored: true
                Rectangle {
                    x: 18
                    width: sign.x - 10 - x
                    height: 1
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.colors.primary
                }
                StyledText {
                    id: sign
                    anchors.horizontalCenter: parent.horizontalCenter
                    role: "titleSmall"
                    color: Theme.colors.primary
                    text: "§"
                }
                Rectangle {
                    x: sign.x + sign.width + 10
                    width: parent.width - 18 - x
                    height: 1
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.colors.primary
                }
            }
            Item { width: 1; height: 14 }
            StyledText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "bodyLarge"
                font.italic: true
                lineFactor: 1.4
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: root.model.confirmation
            }
            Item { width: 1; height: 6 }
            StyledText {
                objectName: "certificateName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headlineSmall"
                size: 26
                wrapMode: Text.Wrap
                text: root.model.name
            }
            Item { width: 1; height: 6 }
            StyledText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "bodyLarge"
                font.italic: true
                lineFactor: 1.4
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: root.model.phrase
            }
            Item { width: 1; height: root.model.hasFigure ? 16 : 14 }
            StyledText {
                objectName: "certificateFigure"
                visible: root.model.hasFigure
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "displayMedium"
                size: 64
                weight: Font.Bold
                lineFactor: 1.0
                color: Theme.colors.primary
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                text: root.model.figure
            }
            Item { visible: root.model.hasFigure; width: 1; height: 2 }
            StyledText {
                objectName: "certificateUnit"
                visible: root.model.hasFigure
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "labelMedium"
                size: 12
                weight: Font.Bold
                spacing: 2.4
                color: Theme.colors.onSurfaceVariant
                text: root.model.unit
            }
            StyledText {
                objectName: "certificateTitle"
                visible: !root.model.hasFigure
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "headlineSmall"
                color: Theme.colors.primary
                wrapMode: Text.Wrap
                text: root.model.quotedTitle
            }
            Item { width: 1; height: 22 }
            Item {
                width: parent.width
                height: Math.max(signatureColumn.implicitHeight, seal.height)

                Column {
                    id: signatureColumn
                    anchors.bottom: parent.bottom
                    width: parent.width - seal.width - 8
                    StyledText {
                        width: parent.width
                        role: "bodyMedium"
                        font.italic: true
                        wrapMode: Text.Wrap
                        text: root.model.placeLine
                    }
                    Item { width: 1; height: 18 }
                    Rectangle {
                        width: Math.min(150, parent.width)
                        height: 1
                        color: Theme.colors.onSurface
                    }
                    Item { width: 1; height: 2 }
                    StyledText {
                        width: parent.width
                        role: "labelMedium"
                        size: 12
                        weight: Font.Normal
                        spacing: 1.4
                        color: Theme.colors.onSurfaceVariant
                        text: root.model.signature
                    }
                }
                SealMark {
                    id: seal
                    objectName: "certificateSeal"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    size: 88
                    color: Theme.colors.primary
                    inkColor: Theme.colors.surface
                    rotation: -0.14 * 180 / Math.PI
                }
            }
        }
    }
}
