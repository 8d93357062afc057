import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls

// "Unsicher": flags the current answer as a guess.
T.Button {
    id: root

    property bool flagged: false
    property var labels: ({})
    readonly property color foreground: flagged ? Theme.colors.primary : Theme.colors.onSurface

    implicitWidth: Math.max(48, content.implicitWidth + 32)
    implicitHeight: Math.max(56, content.implicitHeight + 16)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: labels.unsureSpoken || ""
    Accessible.checkable: true
    Accessible.checked: flagged

    contentItem: Item {
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.flagged ? "check" : "help_outline"
                size: 18 * Theme.textScale
                color: root.foreground
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: root.labels.unsure || ""
                style: Theme.metrics.buttonLabel
                color: root.foreground
            }
        }
    }
    background: Rectangle {
        color: root.flagged ? Theme.colors.primaryContainer : "transparent"
        border.width: 2
        border.color: root.foreground
        StateLayer { hovered: root.hovered; pressed: root.down; tint: root.foreground }
        FocusOutline { shown: root.visualFocus }
    }
    ToolTip {
        visible: root.hovered
        text: root.labels.unsureTip || ""
    }
}
