import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Reports

// "Meine Meldungen": the stored reports, newest first, and a button that
// sends the open ones.
Rectangle {
    id: screen
    required property QtObject session
    property QtObject router: session ? session.router : null

    color: Theme.pageBackground

    ReportsViewModel {
        id: vm
        session: screen.session
    }

    SubPageBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onBack: if (screen.router) screen.router.pop()
        IconButton {
            objectName: "sendReports"
            iconName: "send"
            toolTip: vm.sendLabel
            color: Theme.components.appBarForeground
            onClicked: vm.sendOpen()
        }
    }

    EmptyState {
        objectName: "reportsEmpty"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        visible: vm.empty
        icon: "flag"
        title: vm.emptyTitle
        message: vm.emptyMessage
    }

    Flickable {
        id: list
        objectName: "reportsList"
        visible: !vm.empty
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: content.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: Math.max(16, (list.width - width) / 2)
            y: 8
            width: Math.min(720, list.width - 32)

            Repeater {
                model: vm.rows
                Item {
                    id: row
                    objectName: "reportRow"
                    required property var modelData
                    width: content.width
                    implicitHeight: Math.max(rowText.implicitHeight + 24, 56)

                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.title + ". " + (modelData.note.length > 0 ? modelData.note + ". " : "")
                                     + modelData.status

                    Icon {
                        id: leading
                        anchors { left: parent.left; top: parent.top; topMargin: 14 }
                        name: row.modelData.sent ? "mark_email_read" : "schedule_send"
                        color: Theme.colors.onSurfaceVariant
                    }
                    Column {
                        id: rowText
                        anchors { left: leading.right; leftMargin: 16; right: parent.right; top: parent.top; topMargin: 12 }
                        spacing: 2
                        StyledText {
                            width: parent.width
                            role: "bodyLarge"
                            text: row.modelData.title
                            wrapMode: Text.Wrap
                        }
                        StyledText {
                            objectName: "reportNote"
                            width: parent.width
                            visible: row.modelData.note.length > 0
                            role: "bodyMedium"
                            color: Theme.colors.onSurfaceVariant
                            text: row.modelData.note
                            wrapMode: Text.Wrap
                        }
                        StyledText {
                            width: parent.width
                            role: "bodyMedium"
                            color: Theme.colors.onSurfaceVariant
                            text: row.modelData.status
                            wrapMode: Text.Wrap
                        }
                    }
                    Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
                }
            }
        }
    }
}
