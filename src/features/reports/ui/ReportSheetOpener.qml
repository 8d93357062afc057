import QtQuick
import Lumora.Reports

// "Inhalt melden" for a page: every opening makes a report sheet of its own,
// so the category, the note, the busy flag and the thank-you text belong to
// that one opening, and the sheet goes once it is closed. A report still on
// its way then is stored and sent all the same.
Item {
    id: opener

    /// The running `AppSession`.
    property QtObject session

    /// Opens the sheet for the question and returns it.
    function showReportSheet(questionId) {
        const sheet = sheetComponent.createObject(opener, { session: opener.session, questionId: questionId })
        sheet.open()
        return sheet
    }

    Component {
        id: sheetComponent
        ReportSheet { destroyOnClose: true }
    }
}
