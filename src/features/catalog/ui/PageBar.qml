import QtQuick
import Lumora.Theme

// The app bar of a catalog page: a title and actions at its end, a rule below.
Rectangle {
    id: root

    property string title
    default property alias actions: actionRow.data

    implicitHeight: 64
    color: Theme.components.appBarBackground

    StyledLabel {
        anchors { left: parent.left; leftMargin: 16; right: actionRow.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.title
        style: Theme.metrics.appBarTitle
        color: Theme.components.appBarForeground
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 4
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: Theme.colors.onSurface
    }
}
