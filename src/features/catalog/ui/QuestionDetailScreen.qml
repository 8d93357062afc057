import QtQuick
import Lumora.Theme
import Lumora.Catalog
import Lumora.Reports

// The page of "/katalog/frage/:id": the app bar with the question id and
// its actions, the body below.
Rectangle {
    id: root

    /// The running `AppSession`.
    required property QtObject session
    /// The route's parameters; `id` is the question id.
    property var params: ({})
    /// Tests and previews may give a source instead of a session.
    property CatalogDataSource source: CatalogSources.forSession(session)
    /// The router whose page this is; its back step returns to the list.
    property QtObject router: session ? session.router : null

    /// A `QuizConfig` as JSON text, for `startQuiz` ("Diese Frage üben").
    signal startRoundRequested(string configJson)
    /// "Inhalt melden": open the report sheet for this question.
    signal reportRequested(string questionId)

    color: Theme.pageBackground

    function goBack() {
        if (root.router)
            root.router.pop()
    }

    PageBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: body.detail.title
        // The page always stands on the catalog list of its tab.
        canGoBack: true
        onBack: root.goBack()
        DetailActions {
            visible: body.detail.found
            detail: body.detail
        }
    }
    QuestionDetailBody {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        source: root.source
        questionId: root.params && root.params.id ? root.params.id : ""
        onStartRoundRequested: configJson => root.startRoundRequested(configJson)
        onReportRequested: id => {
            root.reportRequested(id)
            reports.showReportSheet(id)
        }
    }
    ReportSheetOpener {
        id: reports
        session: root.session
    }
}
