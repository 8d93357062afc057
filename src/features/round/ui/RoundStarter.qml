import QtQuick
import Lumora.Controls
import Lumora.Exams
import Lumora.Round

// How a page starts a round: the launcher (its own, or one a view model
// owns), the subject picker when the round needs a subject, and the
// launcher's messages as snack bars. Fills its page so the snack bars sit
// at the page's foot.
Item {
    id: root

    required property QtObject session
    property RoundLauncher launcher: ownLauncher

    function start(configJson) {
        root.launcher.start(configJson)
    }

    RoundLauncher {
        id: ownLauncher
        session: root.session
    }
    Connections {
        target: root.launcher
        function onSubjectNeeded(configJson) { picker.open(configJson) }
        function onMessage(text, durationMs) { snackBars.queue.show(text, "", durationMs) }
    }
    SubjectPicker {
        id: picker
        session: root.session
        onChosen: (areaId, payload) => {
            if (payload)
                root.launcher.continueWithSubject(areaId, payload)
        }
    }
    SnackBarHost {
        id: snackBars
        z: 10
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
