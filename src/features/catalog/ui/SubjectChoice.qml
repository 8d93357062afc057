import QtQuick
import Lumora.Theme
import Lumora.Catalog
import Lumora.Controls
import Lumora.Design

// Until a subject is chosen: one block per subject of the catalog; choosing
// one makes it the active subject. Stands in for the shared subject chooser.
Flickable {
    id: root

    required property CatalogScreenModel screen

    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: Math.max(24, (root.width - width) / 2)
        y: 16
        width: Math.min(720, root.width - 48)
        spacing: 12

        Repeater {
            model: root.screen.subjects
            AppCard {
                required property var modelData
                width: column.width
                Row {
                    spacing: 12
                    StyledLabel {
                        width: parent.width - choose.width - 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.line
                        style: Theme.text.titleMedium
                    }
                    OutlinedButton {
                        id: choose
                        text: modelData.label
                        onClicked: root.screen.chooseSubject(modelData.id)
                    }
                }
            }
        }
    }
}
