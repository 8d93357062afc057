import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The try-on's bar at the bottom: "Ausgerüstet", "Anziehen", the price row
// with the buy button, or the price row with ways to earn the missing coins.
Rectangle {
    id: root

    property var model: ({})
    property bool busy: false
    readonly property string action: model.action ?? "unavailable"
    readonly property bool priced: action === "buy" || action === "earn"
    readonly property color shortColor: Theme.dark ? Theme.feedback.wrong : Theme.colors.onPrimaryContainer

    signal activated()

    implicitHeight: column.implicitHeight + 24
    color: Theme.pageBackground

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 2
        color: Theme.colors.onSurface
    }

    ColumnLayout {
        id: column
        x: Math.max(16, (root.width - width) / 2)
        y: 12
        width: Math.min(520, root.width - 32)
        spacing: 10

        Flow {
            objectName: "priceRow"
            visible: root.priced
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: root.model.priceSpoken ?? ""
            StyledText {
                id: left
                role: "bodyLarge"
                text: root.model.priceLeft ?? ""
                Accessible.ignored: true
            }
            Item {
                // Pushes the two parts apart while they fit on one line.
                width: Math.max(0, column.width - left.implicitWidth - right.implicitWidth - 16)
                height: 1
                visible: width > 0
            }
            StyledText {
                id: right
                role: "bodyLarge"
                font.italic: true
                weight: Font.Bold
                color: root.model.short ? root.shortColor : Theme.feedback.correct
                text: root.model.priceRight ?? ""
                Accessible.ignored: true
            }
        }

        Flow {
            visible: root.action === "earn"
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: root.action === "earn" ? root.model.chips : []
                Rectangle {
                    required property var modelData
                    implicitWidth: chipRow.implicitWidth + 20
                    implicitHeight: chipRow.implicitHeight + 12
                    color: Theme.colors.surface
                    border.width: 1
                    border.color: Theme.colors.outline
                    Row {
                        id: chipRow
                        x: 10
                        y: 6
                        spacing: 4
                        StyledText { role: "bodyMedium"; text: modelData.label }
                        StyledText {
                            role: "bodyMedium"
                            weight: Font.Bold
                            color: Theme.feedback.coinText
                            text: modelData.amount
                        }
                    }
                }
            }
        }

        OutlinedButton {
            objectName: "tryOnEquipped"
            visible: root.action === "equipped" || root.action === "unavailable"
            Layout.fillWidth: true
            enabled: false
            text: root.model.button ?? ""
        }
        FilledButton {
            objectName: "tryOnPutOn"
            visible: root.action === "putOn"
            Layout.fillWidth: true
            text: root.model.button ?? ""
            onClicked: root.activated()
        }
        FilledButton {
            objectName: "tryOnBuy"
            visible: root.action === "buy" && (root.model.canBuy ?? false)
            Layout.fillWidth: true
            enabled: !root.busy
            text: root.model.button ?? ""
            onClicked: root.activated()
        }
        OutlinedButton {
            objectName: "tryOnLearn"
            visible: root.action === "earn"
            Layout.fillWidth: true
            text: root.model.button ?? ""
            onClicked: root.activated()
        }
    }
}
