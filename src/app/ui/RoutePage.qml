import QtQuick
import Lumora.Theme
import Lumora.App
import Lumora.Controls
import Lumora.Exams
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

    Component.onCompleted: {
        if (page.info.url.toString().length > 0)
            page.screen = page.shell.createScreen(page.info.url, page,
                                                  { session: page.session, router: page.session.router, entry: page.entry,
                                                    params: page.entry.params, extra: page.entry.extra })
        if (page.screen)
            page.screen.anchors.fill = page
        // Screens that only ask for a round (the catalog) get it started here.
        if (page.screen && page.screen.startRoundRequested)
            page.screen.startRoundRequested.connect(configJson => launcher.start(configJson))
    }

    RoundLauncher {
        id: launcher
        session: page.session
        onSubjectNeeded: configJson => picker.open(configJson)
        onMessage: (text, durationMs) => snacks.queue.show(text, "", durationMs)
    }
    SubjectPicker {
        id: picker
        session: page.session
        onChosen: (areaId, payload) => launcher.continueWithSubject(areaId, payload)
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

    SnackBarHost {
        id: snacks
        z: 10
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
