import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Achievements

// The certificate page: the framed certificate with its reward line, and
// "Teilen" and "Weiterlernen" along the foot. "Teilen" saves the picture
// where the learner chooses and puts text and picture on the clipboard.
Rectangle {
    id: screen
    objectName: "certificateScreen"

    required property QtObject session
    property string achievementId
    property var unlockedAt
    /// Asks where to save: `choose(folderUrl, fileUrl)`, answered by its
    /// `chosen(fileUrl)` or `cancelled()`. None: the app's own save dialog.
    property QtObject saveChooser: null
    /// Where the save dialog opens; empty for the user's pictures folder.
    property string saveFolder
    signal closeRequested()

    color: Theme.colors.surfaceContainer

    CertificateModel {
        id: cert
        session: screen.session
        achievementId: screen.achievementId
        unlockedAt: screen.unlockedAt
        saveFolder: screen.saveFolder
        onSaveLocationNeeded: (folder, file) => {
            if (screen.saveChooser) {
                screen.saveChooser.choose(folder, file)
                return
            }
            dialog.active = true
            // A dialog that does not load or does not open would leave the
            // share hanging: the text alone is handed on instead.
            if (!dialog.item || !dialog.item.choose(folder, file))
                cert.saveUnavailable()
        }
        onMessage: text => snackBars.queue.show(text, "", 0)
    }
    Connections {
        target: screen.saveChooser
        ignoreUnknownSignals: true
        function onChosen(file) { cert.saveTo(file) }
        function onCancelled() { cert.cancelSave() }
    }
    Loader {
        id: dialog
        objectName: "saveDialogLoader"
        active: false
        source: "SaveDialog.qml"
        onLoaded: {
            item.title = cert.dialogTitle
            item.acceptLabel = cert.saveLabel
        }
    }
    Connections {
        target: dialog.item
        ignoreUnknownSignals: true
        function onChosen(file) { cert.saveTo(file) }
        function onCancelled() { cert.cancelSave() }
    }

    TopBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        transparent: true
        leading: "close"
        onLeadingClicked: screen.closeRequested()
    }

    Flickable {
        id: scroller
        objectName: "certificateScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: foot.top }
        contentWidth: width
        contentHeight: content.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: Math.max(20, (scroller.width - width) / 2)
            width: Math.min(460, scroller.width - 40)
            spacing: 18

            Certificate {
                id: certificate
                objectName: "certificate"
                width: content.width
                model: cert
            }
            StyledText {
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                role: "bodyMedium"
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: cert.rewardLine
            }
        }
    }

    Item {
        id: foot
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: buttons.height + 12 + 16

        Row {
            id: buttons
            y: 12
            x: Math.max(18, (foot.width - width) / 2)
            width: Math.min(460, foot.width - 36)
            spacing: 10
            readonly property real cell: (width - spacing) / 2

            OutlinedButton {
                objectName: "shareCertificate"
                width: buttons.cell
                iconName: "share"
                text: cert.shareLabel
                enabled: !cert.sharing
                Accessible.name: cert.shareSpoken
                containerColor: Theme.colors.surface
                onClicked: cert.share(certificate)
            }
            FilledButton {
                objectName: "continueLearning"
                width: buttons.cell
                text: cert.continueLabel
                onClicked: screen.closeRequested()
            }
        }
    }

    SnackBarHost {
        id: snackBars
        z: 10
        anchors { left: parent.left; right: parent.right; bottom: foot.top }
    }
}
