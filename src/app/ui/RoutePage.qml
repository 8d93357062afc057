import QtQuick
import Lumora.Theme
import Lumora.App
import Lumora.Round

// One page of a navigator: the route's screen when a linked module provides
// it, otherwise a plain page with the route's title.
Item {
    id: page

    required property AppSession session
    required property ShellViewModel shell
    required property routeEntry entry

    readonly property var info: page.shell.pageFor(page.entry)
    property Item screen: null
    readonly property bool placeholder: page.screen === null

    /// Every back action of the window (Escape, the back key, the mouse's
    /// back button) lands here: a screen that must ask first (a running
    /// round) offers `requestExit`, every other page is simply left.
    function goBack() {
        if (page.screen && typeof page.screen.requestExit === "function")
            page.screen.requestExit()
        else
            page.session.router.pop()
    }

    Component.onCompleted: {
        if (page.info.url.toString().length > 0)
            page.screen = page.shell.createScreen(page.info.url, page,
                                                  { session: page.session, router: page.session.router, entry: page.entry,
                                                    params: page.entry.params, extra: page.entry.extra })
        if (page.screen)
            page.screen.anchors.fill = page
        // Screens that only ask for a round (the catalog) get it started here.
        if (page.screen && page.screen.startRoundRequested) {
            roundStarter.active = true
            page.screen.startRoundRequested.connect(configJson => roundStarter.item.start(configJson))
        }
    }

    Loader {
        id: roundStarter
        anchors.fill: parent
        z: 1
        active: false
        sourceComponent: RoundStarter { session: page.session }
    }

    Loader {
        anchors.fill: parent
        active: page.placeholder
        sourceComponent: PlaceholderScreen {
            title: page.info.title
            canGoBack: page.info.canGoBack
            onBack: page.session.router.pop()
        }
    }

}
