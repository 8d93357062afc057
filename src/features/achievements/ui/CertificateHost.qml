import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Achievements

// Shows a certificate page over the page that asked for it (the page of its
// navigator), until it is closed (its close button, "Weiterlernen" or Escape).
T.Popup {
    id: root
    objectName: "certificateHost"

    required property QtObject session
    /// Handed on to the certificate page (tests answer the save dialog there).
    property QtObject saveChooser: null
    /// Where the save dialog opens; empty for the user's pictures folder.
    property string saveFolder
    readonly property Item page: loader.item

    function showCertificate(achievementId, unlockedAt) {
        loader.achievementId = achievementId
        loader.unlockedAt = unlockedAt
        loader.active = true
        root.open()
    }

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    onClosed: loader.active = false

    background: Item {}
    contentItem: Loader {
        id: loader
        property string achievementId
        property var unlockedAt
        active: false
        sourceComponent: CertificateScreen {
            session: root.session
            achievementId: loader.achievementId
            unlockedAt: loader.unlockedAt
            saveChooser: root.saveChooser
            saveFolder: root.saveFolder
            onCloseRequested: root.close()
        }
    }
}
