import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Reports

// The frame of a profile sub-page: its app bar and a scrolling column at
// the reading width of 720. Children go into the column.
Rectangle {
    id: page
    property string title
    property QtObject router: null
    /// The scrolling list's name, for tests that scroll it.
    property alias listName: list.objectName
    default property alias content: column.data
    property alias column: column

    color: Theme.pageBackground

    // Assigned by name: the default property above would take them into the column.
    data: [
    SubPageBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: page.title
        onBack: if (page.router) page.router.pop()
    },
    Flickable {
        id: list
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: Math.max(16, (list.width - width) / 2)
            width: Math.min(720, list.width - 32)
            spacing: 0
        }
    }
    ]
}
