import QtQuick
import Lumora.Theme
import Lumora.Controls

// The app bar of a page: an optional leading button (back or close), the
// title, and the 2-pixel rule along its bottom edge. `transparent` drops the
// background and the rule, for pages whose own colour runs under the bar.
Rectangle {
    id: root

    property string title
    /// "back", "close" or "" for none.
    property string leading: "back"
    property bool transparent: false
    signal leadingClicked()

    implicitHeight: 64
    color: transparent ? "transparent" : Theme.components.appBarBackground

    IconButton {
        id: lead
        objectName: "topBarLeading"
        visible: root.leading.length > 0
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        iconName: root.leading === "close" ? "close" : "arrow_back"
        toolTip: root.leading === "close" ? "Schließen" : "Zurück"
        color: Theme.components.appBarForeground
        onClicked: root.leadingClicked()
    }
    Label {
        anchors {
            left: lead.visible ? lead.right : parent.left
            leftMargin: lead.visible ? 4 : 16
            right: parent.right
            rightMargin: 16
            verticalCenter: parent.verticalCenter
        }
        text: root.title
        style: Theme.metrics.appBarTitle
        color: Theme.components.appBarForeground
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        visible: !root.transparent
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: Theme.colors.onSurface
    }
}
