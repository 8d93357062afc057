import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Round

// The bar under the round: the exam's navigation and hand-in, "Antwort
// prüfen" with the "Unsicher" toggle, or "Nächste Frage".
Rectangle {
    id: root

    property var bar: ({})
    property var labels: ({})
    property bool unsure: false
    readonly property string kind: bar.kind || "none"
    readonly property bool toggleUp: RoundLayout.toggleAboveButton(Theme.textScale)
    signal primary()
    signal back()
    signal overview()
    signal handIn()
    signal unsureToggled()

    visible: kind !== "none"
    implicitHeight: visible ? content.implicitHeight + 24 + 2 : 0
    color: Theme.colors.surface

    Rectangle { width: parent.width; height: 2; color: Theme.colors.onSurface }

    Column {
        id: content
        y: 14
        width: Math.min(720, root.width - 32)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Item {
            visible: root.kind === "exam" || (root.kind === "check" && root.bar.showToggle && root.toggleUp)
            width: parent.width
            implicitHeight: Math.max(overviewButton.implicitHeight, upperToggle.implicitHeight)
            TextButton {
                id: overviewButton
                objectName: "overviewButton"
                visible: root.kind === "exam"
                iconName: "grid_view"
                text: root.bar.overviewLabel || ""
                onClicked: root.overview()
            }
            TextButton {
                objectName: "handInNow"
                anchors.right: parent.right
                visible: root.kind === "exam" && root.bar.showHandInNow === true
                text: root.labels.handInNow || ""
                onClicked: root.handIn()
            }
            UnsureToggle {
                id: upperToggle
                visible: root.kind === "check" && root.bar.showToggle === true && root.toggleUp
                flagged: root.unsure
                labels: root.labels
                onClicked: root.unsureToggled()
            }
        }
        RowLayout {
            width: parent.width
            spacing: 12
            OutlinedButton {
                objectName: "backButton"
                visible: root.kind === "exam"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: root.labels.back || ""
                enabled: root.bar.backEnabled === true
                onClicked: root.back()
            }
            UnsureToggle {
                objectName: "unsureToggle"
                visible: root.kind === "check" && root.bar.showToggle === true && !root.toggleUp
                flagged: root.unsure
                labels: root.labels
                onClicked: root.unsureToggled()
            }
            FilledButton {
                objectName: "primaryButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumHeight: 56
                text: root.bar.primaryLabel || ""
                enabled: root.bar.primaryEnabled === true
                onClicked: root.bar.primaryAction === "handIn" ? root.handIn() : root.primary()
            }
        }
    }
}
