import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One destructive action: its title, what it does, and the button that asks
// before it runs.
AppCard {
    id: tile
    property string title
    property string description
    property string buttonLabel
    signal requested()

    Layout.fillWidth: true
    accessibleName: title

    contentItem: ColumnLayout {
        spacing: 8
        StyledText { Layout.fillWidth: true; role: "titleSmall"; text: tile.title; wrapMode: Text.Wrap }
        StyledText { Layout.fillWidth: true; role: "bodyMedium"; text: tile.description; wrapMode: Text.Wrap }
        OutlinedButton {
            objectName: "dangerButton"
            Layout.alignment: Qt.AlignLeft
            text: tile.buttonLabel
            contentColor: Theme.feedback.wrong
            onClicked: tile.requested()
        }
    }
}
