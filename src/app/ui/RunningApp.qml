import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Lumora.Theme
import Lumora.Controls
import Lumora.Avatar
import Lumora.App

// The running app: the tab shell under a root stack of full-screen pages.
// The shell keeps one stack per tab; all of them mirror the router.
FocusScope {
    id: root
    required property AppSession session
    readonly property Router router: root.session.router

    focus: true

    // Avatars given no avatar of their own wear the learner's outfit.
    Binding {
        target: EquippedOutfit
        property: "source"
        value: root.session.outfit
    }

    ShellViewModel {
        id: shellModel
        windowWidth: root.width
        userTextScale: Theme.textScale
    }

    Connections {
        id: firstFrame
        target: root.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            root.session.firstFrameShown()
        }
    }

    /// The page on top: a full-screen page, else the shown tab's top page.
    function topPage() {
        if (rootStack.depth > 1)
            return rootStack.currentItem
        const branch = branchRepeater.itemAt(root.router.currentTab)
        return branch ? branch.currentItem : null
    }
    function goBack() {
        const page = root.topPage()
        if (page && typeof page.goBack === "function")
            page.goBack()
        else
            root.router.pop()
    }

    // A window shortcut, so it works wherever the focus is; an open modal
    // popup takes its Escape first.
    Shortcut {
        sequences: ["Esc", StandardKey.Back]
        onActivated: root.goBack()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: root.goBack()
    }

    MirroredStack {
        id: rootStack
        objectName: "rootStack"
        anchors.fill: parent
        session: root.session
        shell: shellModel
        baseItem: shell
        entries: root.router.rootStack
    }

    Item {
        id: shell
        objectName: "shell"

        NavigationRail {
            id: rail
            objectName: "navigationRail"
            visible: shellModel.wide
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            shell: shellModel
            currentIndex: root.router.currentTab
            onSelected: index => root.router.selectTab(index)
        }
        Rectangle {
            id: railDivider
            visible: shellModel.wide
            anchors { left: rail.right; top: parent.top; bottom: parent.bottom }
            width: visible ? Theme.metrics.dividerThickness : 0
            color: Theme.components.divider
        }

        StackLayout {
            id: branches
            objectName: "branches"
            anchors {
                left: shellModel.wide ? railDivider.right : parent.left
                right: parent.right
                top: parent.top
                bottom: shellModel.wide ? parent.bottom : bottomBar.top
            }
            currentIndex: root.router.currentTab

            Repeater {
                id: branchRepeater
                model: 5
                // A tab builds its pages when it is first shown and keeps
                // them from then on. Built ahead, the tabs not shown held
                // more than home itself with a large catalog (the search
                // texts of every question, fifty decoded portraits), though
                // a session need not open them at all.
                MirroredStack {
                    required property int index
                    objectName: "branch" + index
                    active: index === root.router.currentTab
                    session: root.session
                    shell: shellModel
                    entries: root.router.branchStacks[index]
                }
            }
        }

        BottomBar {
            id: bottomBar
            objectName: "bottomBar"
            visible: !shellModel.wide
            height: visible ? implicitHeight : 0
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            shell: shellModel
            currentIndex: root.router.currentTab
            onSelected: index => root.router.selectTab(index)
        }
    }

    // The snack bars that outlive the page which asked for them (an export's
    // file path): over every page, above the bottom bar.
    SnackBarHost {
        id: appSnackBars
        objectName: "appSnackBars"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            bottomMargin: rootStack.depth <= 1 && bottomBar.visible ? bottomBar.height : 0
        }
        z: 10
    }
    Connections {
        target: root.session
        function onNotice(text) { appSnackBars.queue.show(text, "", 4000) }
    }
}
