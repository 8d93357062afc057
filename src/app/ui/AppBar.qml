import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.App

// The top bar of a page: an optional back button, the title in the app bar
// style and the 2-pixel rule along its bottom edge.
Rectangle {
    id: bar

    property string title
    property bool canGoBack: false
    signal back()

    implicitHeight: 64
    color: Theme.components.appBarBackground

    T.AbstractButton {
        id: backButton
        visible: bar.canGoBack
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        implicitWidth: Theme.metrics.iconButtonMinSize
        implicitHeight: Theme.metrics.iconButtonMinSize
        Accessible.name: "Zurück"
        onClicked: bar.back()
        contentItem: Icon { name: "arrow_back"; color: Theme.components.appBarForeground }
        background: Rectangle {
            color: backButton.down ? Theme.components.focus : "transparent"
        }
    }
    Label {
        anchors {
            left: bar.canGoBack ? backButton.right : parent.left
            leftMargin: bar.canGoBack ? 4 : 16
            right: parent.right
            rightMargin: 16
            verticalCenter: parent.verticalCenter
        }
        text: bar.title
        style: Theme.metrics.appBarTitle
        elide: Text.ElideRight
        color: Theme.components.appBarForeground
        Accessible.role: Accessible.Heading
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.metrics.borderWidth
        color: Theme.components.border
    }
}
