import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// Nothing left for today: a check, the heading, the day's line and the way
// to go on practising freely.
Rectangle {
    id: root

    /// PlayViewModel.nextUp.
    property var next: ({})
    signal act()

    color: Theme.colors.surface
    border.width: 2
    border.color: Theme.colors.onSurface
    implicitHeight: body.implicitHeight + 40

    Column {
        id: body
        x: 20
        y: 20
        width: root.width - 40
        spacing: 10

        Rectangle {
            width: 36
            height: 36
            color: Theme.feedback.correct
            Icon {
                anchors.centerIn: parent
                name: "check"
                color: Theme.colors.surface
            }
        }
        StyledText {
            objectName: "allDoneTitle"
            width: parent.width
            style: Theme.text.titleLarge
            wrapMode: Text.Wrap
            text: root.next.title ?? ""
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        StyledText {
            width: parent.width
            style: Theme.text.bodyMedium
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.Wrap
            text: root.next.allDoneLine ?? ""
        }
        OutlinedButton {
            objectName: "allDoneButton"
            width: Math.min(implicitWidth, body.width)
            trailingIconName: "arrow_forward"
            text: root.next.button ?? ""
            onClicked: root.act()
        }
    }
}
