import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Shop

// The large preview as a page uses it: `open(id)` shows it over the whole
// window, above the tab shell; the choice is carried out by the flow, whose
// snack bar texts arrive as `message`.
Item {
    id: root

    property QtObject session
    /// Opened from the shop: "Coins verdienen" only closes the preview.
    property bool inShop: false
    readonly property bool busy: flow.busy
    readonly property bool showing: flow.showing

    signal message(string text)

    function open(cosmeticId) { return flow.open(cosmeticId) }
    function equip(cosmeticId) { flow.equip(cosmeticId, "") }

    AvatarPreviewFlow {
        id: flow
        session: root.session
        inShop: root.inShop
        onMessage: text => root.message(text)
        onStateChanged: {
            if (flow.showing && !popup.opened)
                popup.open()
            else if (!flow.showing && popup.visible)
                popup.close()
        }
    }

    T.Popup {
        id: popup
        objectName: "avatarPreviewPopup"
        parent: T.Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        focus: true
        closePolicy: T.Popup.CloseOnEscape
        onClosed: flow.close()

        // The app's other back actions cannot reach the shell past this modal
        // page; like Escape, each closes it without a choice.
        Shortcut {
            sequences: [StandardKey.Back]
            enabled: popup.opened
            onActivated: flow.close()
        }
        background: Rectangle {
            color: Theme.pageBackground
            TapHandler {
                acceptedButtons: Qt.BackButton
                onTapped: flow.close()
            }
        }
        contentItem: Loader {
            active: popup.visible
            sourceComponent: AvatarPreviewScreen {
                session: root.session
                cosmeticId: flow.previewId
                onChosen: choice => flow.choose(choice)
                onCloseRequested: flow.close()
            }
        }
    }
}
