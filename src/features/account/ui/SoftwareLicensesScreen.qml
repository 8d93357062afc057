import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Account

// Every package the app ships or links, with its licence; a click on a
// package shows or hides its licence text.
ProfilePage {
    id: screen
    required property QtObject session
    router: session ? session.router : null
    title: vm.packagesTitle
    listName: "packagesList"

    LicensesViewModel { id: vm }

    Item { implicitHeight: 16 }
    Repeater {
        model: vm.packages
        AppCard {
            id: card
            required property var modelData
            property bool expanded: false
            objectName: "packageRow"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            accessibleName: modelData.heading + ", " + modelData.licence
            tapAction: function() { card.expanded = !card.expanded }

            ColumnLayout {
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        StyledText { Layout.fillWidth: true; role: "titleSmall"; text: card.modelData.heading; wrapMode: Text.Wrap }
                        StyledText {
                            Layout.fillWidth: true
                            role: "bodySmall"
                            color: Theme.colors.onSurfaceVariant
                            text: card.modelData.licence
                            wrapMode: Text.Wrap
                        }
                    }
                    Icon { name: card.expanded ? "expand_less" : "expand_more"; color: Theme.colors.onSurfaceVariant }
                }
                Loader {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    active: card.expanded
                    visible: active
                    sourceComponent: StyledText {
                        objectName: "licenceText"
                        role: "bodySmall"
                        text: card.modelData.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
