import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Avatar
import Lumora.Round
import Lumora.Akten

// One Akte: the header with the avatar and the stamps, the case text of a
// case file, the stages and the final round; a stage starts through the
// round starter. An id the chosen subject does not know shows the empty state.
Rectangle {
    id: screen
    objectName: "akteDetailScreen"

    required property QtObject session
    property var params: ({})

    color: Theme.pageBackground

    AkteDetailViewModel {
        id: vm
        session: screen.session
        akteId: screen.params.akteId ?? ""
        onStartRound: configJson => starter.start(configJson)
    }

    TopBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.found ? vm.title : ""
        onLeadingClicked: vm.back()
    }

    EmptyState {
        objectName: "akteNotFound"
        visible: !vm.found
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        icon: "folder_off"
        title: vm.notFoundTitle
        message: vm.notFoundText
    }

    Flickable {
        id: scroller
        objectName: "akteScroller"
        visible: vm.found
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 20 + 48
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
                id: pageColumn
                spacing: 10

                Rectangle {
                    objectName: "akteHeader"
                    width: pageColumn.width
                    height: Math.max(128, headerTexts.implicitHeight) + 2 * 16
                    color: Theme.feedback.paper
                    border.width: 2
                    border.color: Theme.colors.onSurface

                    CharacterView {
                        id: avatar
                        objectName: "akteAvatar"
                        x: 16
                        y: 16
                        width: 96
                        height: 128
                        mood: vm.mood
                        animate: true
                        backdrop: false
                        reducedMotion: Theme.reducedMotion
                    }
                    Column {
                        id: headerTexts
                        x: avatar.x + avatar.width + 16
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 16
                        width: parent.width - x - 16
                        spacing: 6
                        StyledText {
                            objectName: "akteSubtitle"
                            width: parent.width
                            role: "bodyMedium"
                            color: Theme.colors.onSurfaceVariant
                            wrapMode: Text.Wrap
                            text: vm.subtitle
                        }
                        StyledText {
                            objectName: "akteStampsLine"
                            width: parent.width
                            role: "titleSmall"
                            wrapMode: Text.Wrap
                            text: vm.stampsLine
                        }
                        StampMark {
                            objectName: "akteHeaderStamp"
                            visible: vm.completed
                            size: 64
                            label: vm.completedStamp
                        }
                    }
                }

                SectionHeader {
                    visible: vm.hasCaseText
                    width: pageColumn.width
                    title: vm.caseTextHeading
                }
                AppCard {
                    visible: vm.hasCaseText
                    width: pageColumn.width
                    color: Theme.feedback.paper
                    TextEdit {
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        color: Theme.colors.onSurface
                        selectionColor: Theme.feedback.highlight
                        selectedTextColor: Theme.colors.onSurface
                        font.family: Theme.text.bodyLarge.family
                        font.pixelSize: Theme.text.bodyLarge.pixelSize * Theme.textScale
                        text: vm.caseText
                    }
                }

                SectionHeader {
                    width: pageColumn.width
                    title: vm.stagesHeading
                }
                Repeater {
                    model: vm.stages
                    StageTile {
                        required property var modelData
                        objectName: "stageTile_" + modelData.number
                        width: pageColumn.width
                        tile: modelData
                        doneStamp: vm.doneStamp
                        onStart: vm.start(modelData.number)
                    }
                }
                StageTile {
                    objectName: "stageTile_final"
                    visible: vm.hasFinalRound
                    width: pageColumn.width
                    tile: vm.finalRound
                    doneStamp: vm.doneStamp
                    onStart: vm.start(0)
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
