import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The shop's balance card: the confirmed coins large, the way to the
// statement, and the coins the server has still to confirm.
Rectangle {
    id: root

    property string kicker
    property string linkLabel
    property string balance
    property string spoken
    property string coinWord
    property string pendingLine
    readonly property var kickerLook: DesignLabels.kickerStyle(Typography.text, Theme.colors)

    signal openLedger()

    implicitHeight: column.implicitHeight + 32
    color: Theme.colors.surface
    border.width: 2
    border.color: Theme.colors.onSurface

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            StyledText {
                Layout.fillWidth: true
                style: root.kickerLook.style
                color: root.kickerLook.color
                text: root.kicker
                elide: Text.ElideRight
            }
            TextButton {
                objectName: "balanceLedgerLink"
                text: root.linkLabel
                labelStyle: Theme.text.bodyLarge
                onClicked: root.openLedger()
            }
        }

        Row {
            objectName: "balanceLine"
            Layout.fillWidth: true
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: root.spoken
            CoinIcon {
                size: 38
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
            }
            StyledText {
                id: amount
                role: "headlineLarge"
                size: 46
                lineFactor: 1.0
                spacing: -1
                text: root.balance
                Accessible.ignored: true
            }
            StyledText {
                anchors.baseline: amount.baseline
                role: "bodyLarge"
                color: Theme.colors.onSurfaceVariant
                text: root.coinWord
                Accessible.ignored: true
            }
        }

        Rectangle {
            visible: root.pendingLine.length > 0
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.outline
        }
        RowLayout {
            objectName: "pendingLine"
            visible: root.pendingLine.length > 0
            Layout.fillWidth: true
            spacing: 6
            Icon {
                name: "schedule"
                size: 16
                color: Theme.colors.onSurfaceVariant
            }
            StyledText {
                Layout.fillWidth: true
                role: "bodyMedium"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                text: root.pendingLine
                wrapMode: Text.Wrap
            }
        }
    }
}
