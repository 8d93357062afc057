import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Account

// "Rechtliches": the logo, the notice on the content, the provider's links,
// what the app processes where, and the versions.
ProfilePage {
    id: screen
    required property QtObject session
    router: session ? session.router : null
    title: vm.title
    listName: "legalList"

    LegalViewModel {
        id: vm
        session: screen.session
    }

    Item { implicitHeight: 24 }
    LumoraLogo {
        Layout.alignment: Qt.AlignHCenter
        size: 88
        accessibleName: vm.logoLabel
    }

    SectionHeader { Layout.fillWidth: true; title: vm.noticeSection }
    InfoCard {
        StyledText {
            objectName: "legalNotice"
            Layout.fillWidth: true
            role: "bodyMedium"
            text: vm.notice
            wrapMode: Text.Wrap
        }
    }

    SectionHeader { Layout.fillWidth: true; title: vm.providerSection }
    InfoCard {
        TextButton {
            objectName: "imprintLink"
            text: vm.imprintLabel
            trailingIconName: "open_in_new"
            onClicked: vm.openImprint()
        }
        TextButton {
            objectName: "privacyLink"
            text: vm.privacyLabel
            trailingIconName: "open_in_new"
            onClicked: vm.openPrivacy()
        }
    }

    SectionHeader { Layout.fillWidth: true; title: vm.dataSection }
    InfoCard {
        StyledText {
            Layout.fillWidth: true
            role: "bodyMedium"
            text: vm.dataProcessing
            wrapMode: Text.Wrap
        }
    }

    SectionHeader { Layout.fillWidth: true; title: vm.versionSection }
    InfoCard {
        StyledText { objectName: "versionLine"; Layout.fillWidth: true; text: vm.versionLine; wrapMode: Text.Wrap }
        StyledText { Layout.fillWidth: true; text: vm.catalogLine; wrapMode: Text.Wrap }
        StyledText { Layout.fillWidth: true; text: vm.schemaLine; wrapMode: Text.Wrap }
    }
}
