import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The play tab's red band with the next thing to do: kicker, title, text,
// and a white button with its note beside it or below it.
Rectangle {
    id: root

    /// PlayViewModel.nextUp.
    property var next: ({})
    signal act()

    color: "#BA0C2F"
    implicitHeight: body.implicitHeight + 44

    Column {
        id: body
        x: 20
        y: 22
        width: root.width - 40
        spacing: 8

        StyledText {
            width: parent.width
            style: Theme.text.labelMedium
            weight: Font.Bold
            spacing: 1.6
            color: "#FFFFFF"
            opacity: 0.85
            font.capitalization: Font.AllUppercase
            text: root.next.kicker ?? ""
            Accessible.name: root.next.kicker ?? ""
        }
        StyledText {
            objectName: "nextUpTitle"
            width: parent.width
            style: Theme.text.headlineMedium
            color: "#FFFFFF"
            wrapMode: Text.Wrap
            text: root.next.title ?? ""
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        StyledText {
            width: parent.width
            style: Theme.text.bodyMedium
            color: "#FFFFFF"
            wrapMode: Text.Wrap
            text: root.next.text ?? ""
            Accessible.name: root.next.textSpoken ?? ""
        }
        Item { width: 1; height: 4 }
        Flow {
            width: parent.width
            spacing: 14
            FilledButton {
                id: button
                objectName: "nextUpButton"
                width: Math.min(implicitWidth, body.width)
                containerColor: "#FFFFFF"
                contentColor: "#1A1714"
                trailingIconName: "arrow_forward"
                text: root.next.button ?? ""
                Accessible.name: root.next.buttonSpoken ?? ""
                onClicked: root.act()
            }
            StyledText {
                visible: text.length > 0
                height: button.height
                style: Theme.text.labelMedium
                color: "#FFFFFF"
                lineFactor: 1.2
                text: root.next.note ?? ""
                Accessible.name: root.next.noteSpoken ?? ""
            }
        }
    }
}
