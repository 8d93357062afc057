import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// Three equal tabs over a rule: label and count each, the active one bold
// in the primary colour and underlined.
Item {
    id: root

    /// Each: filter, text, active.
    property var tabs: []

    signal change(int filter)

    objectName: "filterTabs"
    implicitHeight: row.height + 1

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.colors.onSurface
    }

    Row {
        id: row
        width: root.width

        Repeater {
            model: root.tabs
            T.AbstractButton {
                id: tab
                required property var modelData
                objectName: "filterTab" + modelData.filter
                width: row.width / Math.max(1, root.tabs.length)
                implicitHeight: Math.max(48, label.implicitHeight + 16)
                padding: 0
                checkable: false
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.text
                Accessible.selectable: true
                Accessible.selected: modelData.active
                Accessible.onPressAction: root.change(modelData.filter)
                onClicked: root.change(modelData.filter)

                contentItem: Item {
                    StyledText {
                        id: label
                        anchors.centerIn: parent
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        role: "bodyLarge"
                        weight: tab.modelData.active ? Font.Bold : Font.Normal
                        color: tab.modelData.active ? Theme.colors.primary : Theme.colors.onSurface
                        elide: Text.ElideRight
                        text: tab.modelData.text
                        Accessible.ignored: true
                    }
                    Rectangle {
                        visible: tab.modelData.active
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 3
                        color: Theme.colors.primary
                    }
                }
                background: Item {
                    FocusOutline { shown: tab.visualFocus }
                }
            }
        }
    }
}
