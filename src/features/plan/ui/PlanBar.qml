import QtQuick
import Lumora.Theme
import Lumora.Controls

// The app bar of these full-screen pages: back, the title, the rule below.
Rectangle {
    id: bar

    property string title
    signal back()

    implicitHeight: 64
    color: Theme.components.appBarBackground

    IconButton {
        id: backButton
        objectName: "backButton"
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        iconName: "arrow_back"
        toolTip: "Zurück"
        color: Theme.components.appBarForeground
        onClicked: bar.back()
    }
    Label {
        anchors { left: backButton.right; leftMargin: 4; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: bar.title
        style: Theme.metrics.appBarTitle
        elide: Text.ElideRight
        color: Theme.components.appBarForeground
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.metrics.borderWidth
        color: Theme.components.border
    }
}
