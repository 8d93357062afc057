import QtQuick
import Lumora.Theme
import Lumora.App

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

    Component.onCompleted: {
        if (page.info.url.toString().length > 0)
            page.screen = page.shell.createScreen(page.info.url, page,
                                                  { session: page.session, router: page.session.router, entry: page.entry,
                                                    params: page.entry.params, extra: page.entry.extra })
        if (page.screen)
            page.screen.anchors.fill = page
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
