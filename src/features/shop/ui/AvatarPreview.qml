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
            // The back key is not among the platform's back keys everywhere;
            // where it is, the two meet and count as ambiguous.
            sequences: [StandardKey.Back, "Back"]
            enabled: popup.opened
            onActivated: flow.close()
            onActivatedAmbiguously: flow.close()
        }
        background: Rectangle { color: Theme.pageBackground }
        contentItem: Item {
            Loader {
                anchors.fill: parent
                active: popup.visible
                sourceComponent: AvatarPreviewScreen {
                    session: root.session
                    cosmeticId: flow.previewId
                    onChosen: choice => flow.choose(choice)
                    onCloseRequested: flow.close()
                }
            }
            // Above the page, so that no control on it takes the mouse's
            // back button first; every other button passes through. It grabs
            // the press, so that the shell's own back handler never sees it.
            Item {
                anchors.fill: parent
                TapHandler {
                    acceptedButtons: Qt.BackButton
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: flow.close()
                }
            }
        }
    }
}
