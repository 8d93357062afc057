import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Account

// "Konto & Sicherung": the profile card with its ids and sync status, and
// the linking with a Lumora-Konto.
ProfilePage {
    id: screen
    required property QtObject session
    router: session ? session.router : null
    title: vm.title
    listName: "accountList"

    AccountViewModel {
        id: vm
        session: screen.session
        // The password is needed once; after a successful linking it goes.
        onLinked: passwordField.clear()
    }

    SectionHeader { Layout.fillWidth: true; title: vm.profileSection }
    InfoCard {
        objectName: "profileCard"
        StyledText { objectName: "kindLine"; Layout.fillWidth: true; role: "titleSmall"; text: vm.kindLine; wrapMode: Text.Wrap }
        StyledText { Layout.fillWidth: true; role: "bodySmall"; text: vm.localIdLine; wrapMode: Text.Wrap }
        StyledText {
            objectName: "serverIdLine"
            Layout.fillWidth: true
            visible: vm.serverIdLine.length > 0
            role: "bodySmall"
            text: vm.serverIdLine
            wrapMode: Text.Wrap
        }
        StyledText { Layout.fillWidth: true; role: "bodyMedium"; text: vm.explanation; wrapMode: Text.Wrap }
        StyledText { objectName: "statusLine"; Layout.fillWidth: true; role: "bodySmall"; text: vm.statusLine; wrapMode: Text.Wrap }
        OutlinedButton {
            objectName: "syncNow"
            iconName: "sync"
            text: vm.syncLabel
            onClicked: vm.syncNow()
        }
    }

    SectionHeader { Layout.fillWidth: true; title: vm.linkSection; subtitle: vm.linkSubtitle }
    InfoCard {
        StyledText { Layout.fillWidth: true; role: "bodyMedium"; text: vm.linkIntro; wrapMode: Text.Wrap }
        TextField {
            id: emailField
            objectName: "emailField"
            Layout.fillWidth: true
            label: vm.emailLabel
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        }
        TextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            label: vm.passwordLabel
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        }
        FilledButton {
            objectName: "linkButton"
            Layout.fillWidth: true
            enabled: !vm.busy
            text: vm.busy ? "" : vm.linkLabel
            Accessible.name: vm.linkLabel
            onClicked: vm.link(emailField.text, passwordField.text)
            BusyIndicator { anchors.centerIn: parent; visible: vm.busy; size: 22 }
        }
        StyledText {
            objectName: "linkMessage"
            Layout.fillWidth: true
            visible: vm.message.length > 0
            role: "bodyMedium"
            color: vm.messageIsError ? Theme.colors.error : Theme.colors.onSurface
            text: vm.message
            wrapMode: Text.Wrap
        }
    }

    StyledText {
        Layout.fillWidth: true
        Layout.topMargin: 16
        role: "bodySmall"
        color: Theme.colors.onSurfaceVariant
        text: vm.footer
        wrapMode: Text.Wrap
    }
}
