import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Exams
import Lumora.Round
import Lumora.Home

// The start tab: masthead, the hero with the next step, the exam strip, the
// day's figures, the Instanzenzug teaser, the ways to go on and the subject
// line; the subject chooser instead while no subject is chosen.
Item {
    id: screen
    objectName: "homeScreen"

    required property QtObject session
    property var params: ({})
    /// A subject chosen far down the chooser: the dashboard starts at its top,
    /// where the proposed next step stands.
    readonly property bool hasSubject: model.hasSubject
    onHasSubjectChanged: if (hasSubject) scroller.contentY = 0

    HomeViewModel {
        id: model
        session: screen.session
        onStartRound: configJson => starter.start(configJson)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Flickable {
        id: scroller
        objectName: "homeScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: reading.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            x: 16
            y: 16
            width: scroller.width - 32
            maxWidth: 720

            Column {
                id: content
                spacing: 20

                Masthead {
                    width: content.width
                    balance: CoinBalance {
                        objectName: "coinBalance"
                        figures: model.coinBalance
                        tapAction: () => model.openShop()
                    }
                }
                InfoBanner {
                    objectName: "changedBanner"
                    visible: model.changedBanner.length > 0
                    width: content.width
                    icon: "info"
                    text: model.changedBanner
                }
                ExamChoice {
                    objectName: "examChoice"
                    visible: !model.hasSubject
                    width: content.width
                    session: screen.session
                }

                FlagHero {
                    objectName: "flagHero"
                    visible: model.hasSubject
                    width: content.width
                    hero: model.hero
                    onAct: model.runPrimaryAction()
                }
                ExamStrip {
                    objectName: "examStrip"
                    visible: model.hasSubject
                    width: content.width
                    strip: model.examStrip
                    onClicked: model.openStudyPlan()
                }
                StatStrip {
                    objectName: "statStrip"
                    visible: model.hasSubject
                    width: content.width
                    cells: model.statCells
                    rows: model.statRows
                    onOpenStreak: model.openStreakCalendar()
                }
                RuleLabel {
                    visible: model.hasSubject
                    width: content.width
                    text: model.instanzenzugHeading
                }
                InstanzTeaser {
                    objectName: "instanzTeaser"
                    visible: model.hasSubject
                    width: content.width
                    teaser: model.teaser
                    tapAction: () => model.openInstanzenzug()
                }
                RuleLabel {
                    visible: model.hasSubject
                    width: content.width
                    text: model.continueHeading
                }
                TodayRows {
                    objectName: "todayRows"
                    visible: model.hasSubject
                    width: content.width
                    rows: model.todayRows
                    onOpen: target => model.openRow(target)
                }
                ExamSubjectLine {
                    objectName: "examSubjectLine"
                    visible: model.hasSubject
                    width: content.width
                    session: screen.session
                }
                StyledText {
                    objectName: "homeFooter"
                    width: content.width
                    style: Theme.text.bodySmall
                    color: Theme.colors.onSurfaceVariant
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: model.footer
                }
            }
        }
    }

    RoundStarter {
        id: starter
        anchors.fill: parent
        session: screen.session
    }
}
