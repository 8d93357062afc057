import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The verdict on an answer as a small coloured badge. `outcome` is the
// integer of the quiz domain's Outcome (0 correct … 4 skipped).
Rectangle {
    id: root

    property int outcome: 4
    /// Replaces the outcome's own label; the colours stay the outcome's.
    property string label
    readonly property var look: DesignLabels.outcomeLook(outcome, Theme.colors, Theme.feedback)
    readonly property string shownLabel: DesignLabels.outcomeBadgeLabel(outcome, label)

    color: look.background
    implicitWidth: 8 + 16 + 4 + text.implicitWidth + 8
    implicitHeight: Math.max(16, text.implicitHeight) + 2 + 2
    Accessible.role: Accessible.StaticText
    Accessible.name: shownLabel

    Row {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.look.icon
            size: 16
            color: root.look.foreground
        }
        StyledText {
            id: text
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, root.width - 8 - 16 - 4 - 8))
            role: "labelMedium"
            weight: 800
            color: root.look.foreground
            text: root.shownLabel
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
