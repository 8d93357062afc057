import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One question of the help page in a card; a click on it shows or hides the answer.
AppCard {
    id: entry
    property string question
    property string answer
    property bool expanded: false

    objectName: "helpEntry"
    padding: 0
    accessibleName: question
    tapAction: function() { entry.expanded = !entry.expanded }

    ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 12
            StyledText {
                Layout.fillWidth: true
                role: "titleSmall"
                text: entry.question
                wrapMode: Text.Wrap
            }
            Icon {
                name: entry.expanded ? "expand_less" : "expand_more"
                color: Theme.colors.onSurfaceVariant
            }
        }
        StyledText {
            objectName: "helpAnswer"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            visible: entry.expanded
            role: "bodyLarge"
            text: entry.answer
            wrapMode: Text.Wrap
        }
    }
}
