import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Round
import Lumora.RoundSetup

// The setup of a round of one mode: its notes, the chips the mode allows,
// how many questions the choice yields, and the start.
Rectangle {
    id: screen

    property QtObject session
    property var entry: ({})

    color: Theme.pageBackground

    QuizSetupModel {
        id: vm
        objectName: "setupModel"
        session: screen.session
        mode: screen.entry && screen.entry.params ? (screen.entry.params.mode || "") : ""
        questionIds: screen.entry && screen.entry.questionIds ? screen.entry.questionIds : []
    }

    PageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        leading: "back"
        leadingToolTip: vm.labels.back
        onLeadingClicked: vm.back()
    }

    Flickable {
        id: list
        objectName: "setupList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: Math.max(16, (list.width - width) / 2)
            y: 16
            width: Math.min(720, list.width - 32)
            spacing: 12

            Row {
                width: content.width
                spacing: 12
                Icon {
                    id: modeIcon
                    name: vm.icon
                    size: 32
                    color: Theme.colors.primary
                }
                StyledText {
                    wrapMode: Text.Wrap
                    anchors.verticalCenter: modeIcon.verticalCenter
                    width: content.width - modeIcon.width - 12
                    text: vm.description
                    style: Theme.text.bodyLarge
                }
            }

            Repeater {
                model: vm.notes
                InfoBanner {
                    required property var modelData
                    width: content.width
                    text: modelData.text
                    icon: modelData.icon
                }
            }

            Column {
                visible: vm.showSections
                width: content.width
                spacing: 4
                SectionHeader {
                    width: content.width
                    title: vm.labels.sectionsTitle
                    subtitle: vm.labels.sectionsSubtitle
                }
                Flow {
                    objectName: "sectionChips"
                    width: content.width
                    spacing: 8
                    Repeater {
                        model: vm.sectionChips
                        FilterChip {
                            required property var modelData
                            width: Math.min(implicitWidth, content.width)
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: vm.toggleSection(modelData.key)
                        }
                    }
                }
            }

            Column {
                visible: vm.showSize
                width: content.width
                spacing: 4
                SectionHeader { width: content.width; title: vm.labels.sizeTitle }
                Flow {
                    objectName: "sizeChips"
                    width: content.width
                    spacing: 8
                    Repeater {
                        model: vm.sizeChips
                        ChoiceChip {
                            required property var modelData
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: vm.setSize(modelData.value)
                        }
                    }
                }
            }

            Column {
                visible: vm.showTime
                width: content.width
                spacing: 4
                SectionHeader {
                    width: content.width
                    title: vm.labels.timeTitle
                    subtitle: vm.labels.timeSubtitle
                }
                Flow {
                    objectName: "timeChips"
                    width: content.width
                    spacing: 8
                    Repeater {
                        model: vm.timeChips
                        ChoiceChip {
                            required property var modelData
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: vm.setMinutes(modelData.value)
                        }
                    }
                }
            }

            Column {
                visible: vm.isDuel
                width: content.width
                spacing: 8
                SectionHeader {
                    width: content.width
                    title: vm.labels.rulesTitle
                    subtitle: vm.labels.rulesSubtitle
                }
                Flow {
                    objectName: "presetChips"
                    width: content.width
                    spacing: 8
                    Repeater {
                        model: vm.presetChips
                        ChoiceChip {
                            required property var modelData
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: vm.choosePreset(modelData.index)
                        }
                    }
                }
                AppCard {
                    width: content.width
                    Row {
                        spacing: 12
                        Icon {
                            id: trophy
                            anchors.verticalCenter: parent.verticalCenter
                            name: "emoji_events"
                        }
                        StyledText {
                            wrapMode: Text.Wrap
                            objectName: "duelRecord"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - trophy.width - 12
                            text: vm.duelRecord
                            style: Theme.text.bodyLarge
                        }
                    }
                }
                StyledText {
                    wrapMode: Text.Wrap
                    width: content.width
                    text: vm.labels.duelPauseNote
                    style: Theme.text.bodySmall
                    color: Theme.colors.onSurfaceVariant
                }
            }

            Item { width: 1; height: 8 }

            StyledText {
                wrapMode: Text.Wrap
                objectName: "availability"
                width: content.width
                text: vm.availabilityText
                style: Theme.text.bodyMedium
                color: vm.nothingAvailable ? Theme.feedback.wrong : Theme.colors.onSurfaceVariant
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            FilledButton {
                objectName: "startButton"
                width: content.width
                text: vm.startLabel
                enabled: vm.canStart
                onClicked: vm.start()
            }

            TextButton {
                visible: vm.showToTraining
                width: content.width
                text: vm.labels.toTraining
                onClicked: vm.openTraining()
            }

            StyledText {
                wrapMode: Text.Wrap
                visible: vm.nextDue.length > 0
                width: content.width
                text: vm.nextDue
                style: Theme.text.bodyMedium
                color: Theme.colors.onSurfaceVariant
            }
        }
    }

    RoundStarter {
        anchors.fill: parent
        session: screen.session
        launcher: vm.launcher
    }
}
