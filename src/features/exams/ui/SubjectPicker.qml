import QtQuick
import Lumora.Exams

// The subject picker for anyone who needs a subject: `open(payload)` shows
// the sheet; `chosen` reports the stored choice, `dismissed` a sheet closed
// without one. The payload (a round's configuration, for example) comes
// back with either signal. "Alle Fragenpakete ansehen" dismisses and then
// opens the subjects page.
Item {
    id: root

    required property QtObject session
    readonly property bool opened: sheet.opened
    property var payload

    signal chosen(string areaId, var payload)
    signal dismissed(var payload)

    function open(payload) {
        root.payload = payload
        sheet.open()
    }
    function close() {
        sheet.close()
    }

    SubjectChoiceModel {
        id: choice
        session: root.session
    }

    ExamPickerSheet {
        id: sheet
        model: choice
        property bool browse: false
        onBrowseRequested: sheet.browse = true
        onAboutToShow: sheet.browse = false
        onClosed: {
            const payload = root.payload
            root.payload = undefined
            if (sheet.result.length > 0) {
                root.chosen(sheet.result, payload)
            } else {
                root.dismissed(payload)
                if (sheet.browse)
                    choice.openAllSubjects()
            }
        }
    }
}
