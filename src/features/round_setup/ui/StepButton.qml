import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls

// A bordered 48 × 48 square with one icon for the size stepper.
T.Button {
    id: control

    property string iconName
    property string label

    implicitWidth: 48
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: label

    ToolTip.visible: hovered && label.length > 0
    ToolTip.text: label

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: control.iconName
            color: control.enabled ? Theme.colors.onSurface : Theme.colors.outline
        }
    }
    background: Rectangle {
        color: control.down ? Theme.colors.surfaceContainerHighest : Theme.colors.surface
        border.width: 2
        border.color: control.enabled ? Theme.colors.onSurface : Theme.colors.outline
    }
}
