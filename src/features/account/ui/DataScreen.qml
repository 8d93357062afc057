import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Account

// "Daten": the export, then the three destructive actions, each behind the
// confirmation dialog.
ProfilePage {
    id: screen
    required property QtObject session
    router: session ? session.router : null
    title: vm.title
    listName: "dataList"

    DataViewModel {
        id: vm
        objectName: "dataViewModel"
        session: screen.session
        // The running app shows the messages that outlive this page.
        onMessage: (text, shownByApp) => { if (!shownByApp) snackBars.queue.show(text, "", 4000) }
    }

    SectionHeader { Layout.fillWidth: true; title: vm.exportSection }
    InfoCard {
        StyledText { Layout.fillWidth: true; role: "bodyMedium"; text: vm.exportText; wrapMode: Text.Wrap }
        FilledButton {
            objectName: "exportButton"
            iconName: "download"
            text: vm.exportLabel
            enabled: !vm.exportBusy
            onClicked: vm.exportData()
        }
    }

    SectionHeader { Layout.fillWidth: true; title: vm.dangerSection; subtitle: vm.dangerSubtitle }
    Repeater {
        model: vm.dangerTiles
        DangerTile {
            required property var modelData
            objectName: "danger_" + modelData.action
            Layout.bottomMargin: 8
            title: modelData.title
            description: modelData.description
            buttonLabel: modelData.button
            onRequested: confirm.ask(modelData.action, vm.confirmation(modelData.action))
        }
    }

    ConfirmDialog {
        id: confirm
        model: vm
        cancelLabel: vm.cancelLabel
        onConfirmedAction: action => vm.run(action)
    }

    SnackBarHost {
        id: snackBars
        objectName: "snackBars"
        parent: screen
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        z: 10
    }
}
