import QtQuick
import Lumora.Theme
import Lumora.App

// The stand-in for a screen that no linked module provides yet: the app
// bar with the route's title and, below the first page, a way back.
Rectangle {
    id: root

    property string title
    property bool canGoBack: false
    signal back()

    color: Theme.pageBackground

    AppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.title
        canGoBack: root.canGoBack
        onBack: root.back()
    }
}
