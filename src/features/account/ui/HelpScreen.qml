import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Account

// "Hilfe": questions and answers that open on a click, then the contact card.
ProfilePage {
    id: screen
    required property QtObject session
    router: session ? session.router : null
    title: vm.title
    listName: "helpList"

    HelpViewModel {
        id: vm
        session: screen.session
    }

    Item { implicitHeight: 16 }
    Repeater {
        model: vm.entries
        HelpEntry {
            required property var modelData
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            question: modelData.question
            answer: modelData.answer
        }
    }

    SectionHeader { Layout.fillWidth: true; title: vm.contactSection }
    InfoCard {
        TextButton {
            objectName: "contactMail"
            iconName: "mail"
            text: vm.contactEmail
            onClicked: vm.openMail()
        }
        TextButton {
            objectName: "contactWebsite"
            iconName: "public"
            text: vm.webDomain
            onClicked: vm.openWebsite()
        }
    }
}
