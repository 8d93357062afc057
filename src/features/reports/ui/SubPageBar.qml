import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls

// The app bar of a profile sub-page: back, the title, optional actions at
// the end, the rule along the bottom.
Rectangle {
    id: bar
    property string title
    /// Icon buttons at the end of the bar.
    default property alias actions: actionRow.data
    signal back()

    implicitHeight: 64
    color: Theme.components.appBarBackground

    T.AbstractButton {
        id: backButton
        objectName: "backButton"
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        implicitWidth: Theme.metrics.iconButtonMinSize
        implicitHeight: Theme.metrics.iconButtonMinSize
        Accessible.name: "Zurück"
        onClicked: bar.back()
        contentItem: Icon { name: "arrow_back"; color: Theme.components.appBarForeground }
        background: Rectangle { color: backButton.down ? Theme.components.focus : "transparent" }
    }
    Label {
        anchors {
            left: backButton.right; leftMargin: 4
            right: actionRow.left; rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        text: bar.title
        style: Theme.metrics.appBarTitle
        elide: Text.ElideRight
        color: Theme.components.appBarForeground
        Accessible.role: Accessible.Heading
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.metrics.borderWidth
        color: Theme.components.border
    }
}
