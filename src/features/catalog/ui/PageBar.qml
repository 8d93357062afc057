import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The app bar of a catalog page: an optional back arrow, a title and actions
// at its end, a rule below.
Rectangle {
    id: root

    property string title
    /// A page opened on top of another shows the arrow back to it.
    property bool canGoBack: false
    default property alias actions: actionRow.data
    signal back()

    implicitHeight: 64
    color: Theme.components.appBarBackground

    T.AbstractButton {
        id: backButton
        objectName: "backButton"
        visible: root.canGoBack
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        implicitWidth: Theme.metrics.iconButtonMinSize
        implicitHeight: Theme.metrics.iconButtonMinSize
        Accessible.role: Accessible.Button
        Accessible.name: "Zurück"
        onClicked: root.back()
        contentItem: Icon { name: "arrow_back"; color: Theme.components.appBarForeground }
        background: Rectangle { color: backButton.down ? Theme.components.focus : "transparent" }
    }
    StyledText {
        anchors {
            left: root.canGoBack ? backButton.right : parent.left
            leftMargin: root.canGoBack ? 4 : 16
            right: actionRow.left
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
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
