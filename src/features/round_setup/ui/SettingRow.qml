import QtQuick
import Lumora.Theme
import Lumora.Controls

// One setting of the form: label, value and chevron over a thin line; the
// whole row is one button.
Item {
    id: root

    property var row: ({})
    signal activated()

    implicitHeight: Math.max(48, value.implicitHeight + 24)
    Accessible.role: Accessible.Button
    Accessible.name: row.accessible || ""
    Accessible.onPressAction: root.activated()

    ScreenText {
        id: label
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        text: root.row.label || ""
        style: Theme.text.bodyLarge
        color: Theme.colors.onSurfaceVariant
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
    ScreenText {
        id: value
        anchors { left: label.right; leftMargin: 16; right: chevron.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignRight
        text: root.row.value || ""
        style: Theme.text.titleMedium
        Accessible.ignored: true
    }
    Icon {
        id: chevron
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.outline
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
}
