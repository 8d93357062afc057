import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The app bar of the profile's pages: the arrow back on a page below the
// tab's first, the title, the rule below.
Rectangle {
    id: root

    property string title
    property bool canGoBack: false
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
            right: parent.right
            rightMargin: 16
            verticalCenter: parent.verticalCenter
        }
        text: root.title
        style: Theme.metrics.appBarTitle
        color: Theme.components.appBarForeground
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: Theme.colors.onSurface
    }
}
