import QtQuick
import Lumora.Theme
import Lumora.Controls

// The app bar of these pages: an optional leading button (back or close),
// the title, trailing actions and the rule below.
Rectangle {
    id: root

    property string title
    /// "back", "close" or "" for none.
    property string leading: ""
    property string leadingToolTip
    default property alias actions: actionRow.data
    signal leadingClicked()

    implicitHeight: 64
    color: Theme.components.appBarBackground

    IconButton {
        id: lead
        visible: root.leading.length > 0
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        iconName: root.leading === "close" ? "close" : "arrow_back"
        toolTip: root.leadingToolTip
        color: Theme.components.appBarForeground
        onClicked: root.leadingClicked()
    }
    Label {
        anchors {
            left: lead.visible ? lead.right : parent.left
            leftMargin: lead.visible ? 4 : 16
            right: actionRow.left
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        text: root.title
        style: Theme.metrics.appBarTitle
        color: Theme.components.appBarForeground
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        spacing: 4
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: Theme.colors.onSurface
    }
}
