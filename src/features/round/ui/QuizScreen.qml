import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Catalog
import Lumora.Reports
import Lumora.Round

// The page a round is played on ("/runde/:id"): app bar with title, timer,
// mark and menu, the progress strip, the question with its answer control,
// the self-assessment or the feedback panel, and the bottom bar. Leaving
// (close, Escape, back) asks first.
FocusScope {
    id: screen

    required property QtObject session
    property QtObject router: null
    /// The route entry; its `params.id` names the round.
    property var entry: null
    property string roundId: entry && entry.params ? entry.params.id : ""

    readonly property QuizController ctl: vm.controller
    readonly property var labels: vm.labels
    readonly property int status: ctl ? ctl.status : QuizController.Loading
    readonly property var question: vm.question
    readonly property int shownIndex: ctl ? ctl.index : 0

    focus: true
    Keys.onEscapePressed: event => { event.accepted = true; screen.requestExit() }
    Keys.onBackPressed: event => { event.accepted = true; screen.requestExit() }

    function requestExit() {
        if (ctl && status === QuizController.Round && ctl.active)
            exitDialog.open()
        else if (screen.session)
            screen.session.router.pop()
    }

    // Set from the answer until the learner scrolls or the item changes. The
    // panel's height and the list's length are only known once the page has
    // laid out the panel (and the bottom bar has changed its buttons), so the
    // scroll follows every change of them while this is set.
    property bool revealingFeedback: false

    function scrollToFeedback() {
        revealingFeedback = true
        followFeedback()
    }

    function followFeedback() {
        if (!revealingFeedback || !feedbackPanel.visible || feedbackPanel.height <= 0)
            return
        const top = feedbackPanel.mapToItem(body.contentItem, 0, 0).y
        const most = Math.max(0, body.contentHeight - body.height)
        // A panel taller than the list shows from its top.
        const target = Math.max(0, Math.min(most, top - 16))
        if (Theme.reducedMotion) {
            scrollAnimation.stop()
            body.contentY = target
        } else if (!(scrollAnimation.running && scrollAnimation.to === target) && body.contentY !== target) {
            scrollAnimation.stop()
            scrollAnimation.to = target
            scrollAnimation.start()
        }
    }

    Connections {
        target: feedbackPanel
        enabled: screen.revealingFeedback
        function onHeightChanged() { screen.followFeedback() }
        function onYChanged() { screen.followFeedback() }
        function onVisibleChanged() { screen.followFeedback() }
    }
    Connections {
        target: body
        enabled: screen.revealingFeedback
        function onContentHeightChanged() { screen.followFeedback() }
        function onHeightChanged() { screen.followFeedback() }
        function onMovementStarted() { screen.revealingFeedback = false; scrollAnimation.stop() }
    }

    onShownIndexChanged: { revealingFeedback = false; scrollAnimation.stop(); body.contentY = 0 }

    QuizScreenModel {
        id: vm
        session: screen.session
        sessionId: screen.roundId
        onRevealFeedback: screen.scrollToFeedback()
        onMessage: text => snacks.queue.show(text)
        onReportRequested: id => reports.showReportSheet(id)
    }

    ReportSheetOpener {
        id: reports
        session: screen.session
    }

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    BusyIndicator {
        anchors.centerIn: parent
        visible: screen.status === QuizController.Loading || screen.status === QuizController.Result
        running: visible
    }

    // The load error and the round without questions.
    Item {
        anchors.fill: parent
        visible: screen.status === QuizController.Failed || screen.status === QuizController.NoItems
        IconButton {
            x: 4
            y: 4
            iconName: "close"
            toolTip: screen.labels.close
            onClicked: screen.session.router.pop()
        }
        EmptyState {
            anchors.centerIn: parent
            width: Math.min(480, parent.width - 48)
            icon: screen.status === QuizController.Failed ? "error_outline" : "inbox"
            title: screen.status === QuizController.Failed ? screen.labels.loadErrorTitle : screen.labels.noItemsTitle
            message: screen.status === QuizController.Failed ? (screen.ctl ? screen.ctl.loadError : "")
                                                             : screen.labels.noItemsText
            action: screen.status === QuizController.Failed ? toStartAction : null
        }
        Component {
            id: toStartAction
            FilledButton {
                text: screen.labels.toStart
                onClicked: screen.session.router.go("/start")
            }
        }
    }

    ColumnLayout {
        id: round
        anchors.fill: parent
        spacing: 0
        visible: screen.status === QuizController.Round

        // App bar
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 56
            color: Theme.components.appBarBackground
            IconButton {
                id: closeButton
                objectName: "closeButton"
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                toolTip: screen.labels.close
                onClicked: screen.requestExit()
            }
            Label {
                // Centred on the bar while it fits beside the buttons; narrow windows give it what is left.
                // The width never reads x, which follows the width while centred: when the bar's
                // actions grew past the fit, each fed the other.
                readonly property real side: Math.max(closeButton.width + 8, actions.width + 8)
                readonly property real start: closeButton.x + closeButton.width + 8
                readonly property bool centred: implicitWidth <= parent.width - 2 * side
                x: centred ? (parent.width - width) / 2 : start
                anchors.verticalCenter: parent.verticalCenter
                width: centred ? implicitWidth : Math.max(0, actions.x - start - 8)
                text: vm.titleText
                style: Theme.text.labelLarge
                font.letterSpacing: vm.titleSpacing
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.name: screen.ctl ? screen.ctl.title : ""
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Pill {
                    objectName: "timerPill"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: screen.ctl ? screen.ctl.timed : false
                    text: screen.ctl ? screen.ctl.timerLabel : ""
                    icon: screen.ctl && screen.ctl.paused ? "pause" : "timer"
                    foreground: screen.ctl && screen.ctl.timerUrgent ? Theme.feedback.wrong : Theme.colors.onSurfaceVariant
                    background: screen.ctl && screen.ctl.timerUrgent ? Theme.feedback.wrongContainer : Theme.colors.surfaceContainer
                    Accessible.name: screen.ctl ? screen.ctl.timerSpoken : ""
                }
                IconButton {
                    objectName: "markButton"
                    visible: vm.exam
                    iconName: screen.ctl && screen.ctl.marked ? "bookmark" : "bookmark_border"
                    toolTip: screen.ctl && screen.ctl.marked ? screen.labels.unmark : screen.labels.mark
                    onClicked: screen.ctl.toggleMark()
                }
                IconButton {
                    objectName: "menuButton"
                    visible: vm.exam || vm.canReport
                    iconName: "more_vert"
                    toolTip: screen.labels.menu
                    onClicked: menu.popup()
                    Menu {
                        id: menu
                        MenuItem {
                            visible: vm.exam
                            height: visible ? implicitHeight : 0
                            text: screen.labels.overviewMenu
                            onTriggered: overview.open()
                        }
                        MenuItem {
                            objectName: "reportMenuItem"
                            visible: vm.canReport
                            height: visible ? implicitHeight : 0
                            text: screen.labels.report || ""
                            onTriggered: vm.report()
                        }
                    }
                }
            }
        }
        RoundProgress {
            Layout.fillWidth: true
            segments: vm.segments
            positionText: vm.progressText
            spokenText: vm.progressSpoken
            progress: vm.progressValue
            windowWidth: screen.Window.window ? screen.Window.window.width : screen.width
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Theme.colors.onSurface }

        // Body
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyState {
                objectName: "pausedCover"
                anchors.centerIn: parent
                width: Math.min(480, parent.width - 48)
                visible: screen.ctl ? screen.ctl.paused : false
                icon: "pause_circle_outline"
                title: screen.labels.pausedTitle
                message: screen.labels.pausedText
                action: resumeAction
            }
            Component {
                id: resumeAction
                FilledButton {
                    objectName: "resumeButton"
                    text: screen.labels.resume
                    onClicked: screen.ctl.resumeTimer()
                }
            }

            Flickable {
                id: body
                objectName: "roundBody"
                anchors.fill: parent
                visible: !(screen.ctl && screen.ctl.paused)
                contentHeight: sheet.implicitHeight + 48
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                NumberAnimation on contentY {
                    id: scrollAnimation
                    objectName: "feedbackScroll"
                    running: false
                    duration: 380
                    easing.type: Easing.OutCubic
                }
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: sheet
                    y: 24
                    width: Math.min(720, body.width - 32)
                    x: (body.width - width) / 2
                    spacing: 20

                    InfoBanner {
                        width: parent.width
                        visible: screen.question.showCatalogBanner === true
                        text: vm.catalogBanner
                    }
                    CaseStudyCard {
                        width: parent.width
                        visible: screen.question.hasCaseStudy === true
                        caseStudy: screen.question.caseStudy || ({})
                    }
                    QuestionSheet {
                        width: parent.width
                        question: screen.question
                        labels: screen.labels
                        onHintRequested: screen.ctl.useHint()
                        onSolutionRequested: revealDialog.open()

                        Column {
                            width: parent ? parent.width : 0
                            ChoiceAnswers {
                                width: parent.width
                                visible: screen.question.isChoice === true
                                cards: vm.cards
                                interactive: vm.answerEnabled
                                onOptionChosen: id => vm.chooseOption(id)
                                onNoneChosen: vm.chooseNone()
                            }
                            OrderingAnswer {
                                width: parent.width
                                visible: screen.question.isOrdering === true
                                rows: vm.orderingRows
                                interactive: vm.answerEnabled
                                showFeedback: vm.showFeedback
                                labels: screen.labels
                                onMoveRequested: (from, to) => vm.moveItem(from, to)
                            }
                            Repeater {
                                // One field per question: a new question starts from its own draft.
                                model: screen.question.isTyped === true ? [vm.textInput.key] : []
                                delegate: TextAnswer {
                                    objectName: "textAnswer"
                                    width: parent.width
                                    input: vm.textInput
                                    enabled: vm.answerEnabled
                                    onEdited: text => screen.ctl.setText(text)
                                    onSubmitted: vm.submitFromKeyboard()
                                }
                            }
                        }
                    }
                    SelfAssessment {
                        objectName: "selfAssessment"
                        width: parent.width
                        visible: screen.ctl ? screen.ctl.phase === QuizController.SelfAssessment : false
                        solution: vm.solution
                        labels: screen.labels
                        busy: screen.ctl ? screen.ctl.busy : false
                        onJudged: accepted => screen.ctl.selfAssess(accepted)
                    }
                    FeedbackPanel {
                        id: feedbackPanel
                        objectName: "feedbackPanel"
                        width: parent.width
                        visible: vm.showFeedback
                        feedback: vm.feedback
                        solution: vm.solution
                        labels: screen.labels
                        avatarId: vm.avatarId
                        canReport: vm.canReport
                        onOpenSourceRequested: vm.openSource()
                        onReportRequested: vm.report()
                    }
                }
            }
        }

        RoundBottomBar {
            Layout.fillWidth: true
            visible: kind !== "none" && !(screen.ctl && screen.ctl.paused)
            bar: vm.bottomBar
            labels: screen.labels
            unsure: screen.ctl ? screen.ctl.unsure : false
            onPrimary: vm.primaryAction()
            onBack: screen.ctl.previous()
            onOverview: overview.open()
            onHandIn: handInDialog.open()
            onUnsureToggled: screen.ctl.toggleUnsure()
        }
    }

    SnackBarHost {
        id: snacks
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 88
        width: parent.width
    }

    ExitDialog {
        id: exitDialog
        objectName: "exitDialog"
        title: screen.ctl ? screen.ctl.exitTitle : ""
        messageText: screen.ctl ? screen.ctl.exitMessage : ""
        continueLabel: screen.ctl ? screen.ctl.exitContinueLabel : ""
        laterLabel: screen.labels.exitLater
        endLabel: screen.ctl ? screen.ctl.exitEndLabel : ""
        discards: vm.exitDiscards
        showTimeBand: vm.showTimeBand
        timeBand: vm.timeBand
        timeBandSpoken: vm.timeBandSpoken
        remainingMs: screen.ctl ? screen.ctl.remainingMs : 1
        onChosen: choice => vm.exitWith(choice)
    }

    Dialog {
        id: revealDialog
        objectName: "revealDialog"
        title: screen.labels.revealTitle
        text: screen.labels.revealText
        buttons: [
            TextButton {
                objectName: "confirmNo"
                text: screen.labels.revealNo
                onClicked: revealDialog.close()
            },
            FilledButton {
                objectName: "confirmYes"
                text: screen.labels.revealYes
                onClicked: {
                    revealDialog.close()
                    screen.ctl.reveal()
                }
            }
        ]
    }

    Dialog {
        id: handInDialog
        objectName: "handInDialog"
        title: screen.labels.handInTitle
        text: screen.ctl ? screen.ctl.handInMessage : ""
        buttons: [
            TextButton {
                objectName: "confirmNo"
                text: screen.labels.handInNo
                onClicked: handInDialog.close()
            },
            FilledButton {
                objectName: "confirmYes"
                text: screen.labels.handInYes
                onClicked: {
                    handInDialog.close()
                    screen.ctl.finish(false)
                }
            }
        ]
    }

    ExamOverviewSheet {
        id: overview
        objectName: "overviewSheet"
        cells: vm.overviewCells
        labels: screen.labels
        onCellChosen: index => screen.ctl.goTo(index)
    }
}
