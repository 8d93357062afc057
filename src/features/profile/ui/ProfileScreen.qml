import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Exams
import Lumora.Avatar
import Lumora.Shop
import Lumora.Profile

// The profile tab: level and streak, the readiness of every subject, and
// the rows that lead to the profile's pages and the progress screens.
Rectangle {
    id: screen
    objectName: "profileScreen"

    required property QtObject session
    property var params: ({})

    color: Theme.pageBackground

    ProfileViewModel {
        id: vm
        session: screen.session
    }
    SubjectChoiceModel {
        id: subjects
        session: screen.session
    }

    ProfileBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onBack: screen.session.router.pop()
    }

    Flickable {
        id: list
        objectName: "profileScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            x: 16
            y: 16
            width: list.width - 32
            maxWidth: 720

            Column {
                id: content
                spacing: 0

                Row {
                    id: header
                    objectName: "profileHeader"
                    width: content.width
                    spacing: 16
                    PortraitFrame {
                        id: portrait
                        objectName: "profilePortrait"
                        anchors.bottom: parent.bottom
                        width: 72
                        heightFactor: 1.35
                        CharacterView {
                            objectName: "profileAvatar"
                            anchors.fill: parent
                            mood: CharacterMood.Idle
                            animate: true
                            backdrop: false
                            reducedMotion: Theme.reducedMotion
                            Accessible.ignored: true
                        }
                    }
                    Column {
                        anchors.bottom: parent.bottom
                        width: header.width - portrait.width - header.spacing
                        spacing: 8
                        readonly property var look: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)
                        StyledText {
                            objectName: "levelLine"
                            width: parent.width
                            style: parent.look.style
                            color: Theme.colors.primary
                            wrapMode: Text.Wrap
                            text: vm.levelLine
                        }
                        ProgressBar {
                            width: parent.width
                            height: 6
                            from: 0
                            to: 1
                            value: vm.xpFraction
                            Accessible.name: vm.xpSpoken
                        }
                        StyledText {
                            objectName: "xpLine"
                            width: parent.width
                            role: "bodyMedium"
                            color: Theme.colors.onSurfaceVariant
                            wrapMode: Text.Wrap
                            text: vm.xpLine
                        }
                    }
                }

                SectionHeader { width: content.width; title: vm.readinessHeading }
                Rectangle { width: content.width; height: 1; color: Theme.colors.onSurface }
                ActiveExam {
                    objectName: "activeExam"
                    visible: vm.activeExam.label !== undefined
                    width: content.width
                    exam: vm.activeExam
                }
                Repeater {
                    model: vm.otherExams
                    OtherExam {
                        required property var modelData
                        objectName: "otherExam"
                        width: content.width
                        exam: modelData
                        chooseLabel: vm.chooseLabel
                        onChoose: areaId => subjects.selectExam(areaId)
                    }
                }

                SectionHeader { width: content.width; title: vm.learningHeading }
                ProfileRows {
                    width: content.width
                    rows: vm.learningRows
                    onOpen: target => vm.open(target)
                }
                SectionHeader { width: content.width; title: vm.accountHeading }
                ProfileRows {
                    width: content.width
                    rows: vm.accountRows
                    onOpen: target => vm.open(target)
                }
                SectionHeader { width: content.width; title: vm.informationHeading }
                ProfileRows {
                    width: content.width
                    rows: vm.informationRows
                    onOpen: target => vm.open(target)
                }
            }
        }
    }
}
