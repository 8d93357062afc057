import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Exams
import Lumora.Round
import Lumora.Home

// The play tab: the next thing to do, the tiles of every kind of round and
// the entry to the Akten; the subject chooser instead while no subject is
// chosen.
Item {
    id: screen
    objectName: "playScreen"

    required property QtObject session
    property var params: ({})
    /// A subject chosen far down the chooser: the dashboard starts at its top,
    /// where the proposed next step stands.
    readonly property bool hasSubject: model.hasSubject
    onHasSubjectChanged: if (hasSubject) scroller.contentY = 0

    PlayViewModel {
        id: model
        session: screen.session
        onStartRound: configJson => starter.start(configJson)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    PlayBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        session: screen.session
        title: model.title
    }

    Flickable {
        id: scroller
        objectName: "playScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            x: 16
            y: 20
            width: scroller.width - 32
            maxWidth: 720

            Column {
                id: content
                spacing: 16

                ExamChoice {
                    objectName: "examChoice"
                    visible: !model.hasSubject
                    width: content.width
                    session: screen.session
                }

                NextUpBlock {
                    objectName: "nextUp"
                    visible: model.hasSubject && !(model.nextUp.allDone ?? false)
                    width: content.width
                    next: model.nextUp
                    onAct: model.runNextUp()
                }
                AllDoneBox {
                    objectName: "allDone"
                    visible: model.hasSubject && (model.nextUp.allDone ?? false)
                    width: content.width
                    next: model.nextUp
                    onAct: model.continueTraining()
                }
                Item { visible: model.hasSubject; width: 1; height: 4 }
                RuleLabel {
                    visible: model.hasSubject
                    width: content.width
                    text: model.todayHeading
                }
                TileGrid {
                    objectName: "todayTiles"
                    visible: model.hasSubject
                    width: content.width
                    tiles: model.todayTiles
                    onOpen: target => model.openTile(target)
                }
                Item { visible: model.hasSubject; width: 1; height: 4 }
                RuleLabel {
                    visible: model.hasSubject
                    width: content.width
                    text: model.practiceHeading
                }
                TileGrid {
                    objectName: "practiceTiles"
                    visible: model.hasSubject
                    width: content.width
                    tiles: model.practiceTiles
                    onOpen: target => model.openTile(target)
                }
                Item { visible: model.hasSubject && (model.akten.visible ?? false); width: 1; height: 4 }
                AktenSection {
                    objectName: "aktenSection"
                    visible: model.hasSubject && (model.akten.visible ?? false)
                    width: content.width
                    akten: model.akten
                    heading: model.aktenHeading
                    onOpen: model.openAkten()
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
