import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// A filter chip that opens its sheet: no check mark, a trailing drop-down
// arrow, filled while its set is not empty (the shared chips have no trailing arrow).
T.AbstractButton {
    id: root

    property bool selected: false
    property string leadingIcon
    property bool dropDown: false

    implicitHeight: Theme.metrics.chipMinHeight
    implicitWidth: row.implicitWidth + 2 * Theme.metrics.chipPaddingHorizontal
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: text

    background: Rectangle {
        color: root.selected ? Theme.components.chipSelected
               : root.hovered ? Theme.colors.surfaceContainerHigh : Theme.colors.surface
        border.width: 2
        border.color: Theme.colors.onSurface
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            visible: root.visualFocus
            color: "transparent"
            border.width: 2
            border.color: Theme.components.focusedOutline
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.leadingIcon.length > 0
                name: root.leadingIcon
                size: 18
                color: Theme.colors.onSurface
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                style: Theme.text.labelLarge
                wrapMode: Text.NoWrap
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.dropDown
                name: "arrow_drop_down"
                size: 18
                color: Theme.colors.onSurface
            }
        }
    }
}
