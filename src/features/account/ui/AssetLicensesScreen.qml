import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Account

// "Lizenzen": origin and rights of the production assets, and the way to
// the licences of the software packages.
ProfilePage {
    id: screen
    required property QtObject session
    router: session ? session.router : null
    title: vm.title
    listName: "licensesList"

    LicensesViewModel { id: vm }

    SectionHeader { Layout.fillWidth: true; title: vm.assetsSection }
    Repeater {
        model: vm.assetRows
        InfoCard {
            required property var modelData
            objectName: "assetRow"
            Layout.bottomMargin: 8
            StyledText { Layout.fillWidth: true; role: "titleSmall"; text: modelData.title; wrapMode: Text.Wrap }
            StyledText { Layout.fillWidth: true; role: "bodyMedium"; text: modelData.origin; wrapMode: Text.Wrap }
            StyledText {
                Layout.fillWidth: true
                role: "bodySmall"
                color: Theme.colors.onSurfaceVariant
                text: modelData.rights
                wrapMode: Text.Wrap
            }
        }
    }
    Item { implicitHeight: 8 }
    OutlinedButton {
        objectName: "packageLicenses"
        Layout.fillWidth: true
        text: vm.packagesLabel
        onClicked: if (screen.router) screen.router.push("/profil/lizenzen/pakete")
    }
}
