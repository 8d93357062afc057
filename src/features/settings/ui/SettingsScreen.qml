import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Exams
import Lumora.Settings

// The settings page: four sections of rows that show the current settings
// and write every change at once. It keeps no state of its own.
Rectangle {
    id: screen
    required property QtObject session
    required property QtObject router

    /// "Wechseln" on the subject row, just before the picker opens.
    signal subjectChoiceRequested()

    color: Theme.pageBackground

    SettingsViewModel {
        id: vm
        session: screen.session
        onSubjectChoiceRequested: {
            screen.subjectChoiceRequested()
            picker.open(undefined)
        }
        onMessage: (text, duration) => snackBars.queue.show(text, "", duration)
    }

    SettingsBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onBack: screen.router.pop()
    }

    Flickable {
        id: list
        objectName: "settingsList"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: content.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Math.max(16, (list.width - width) / 2)
            width: Math.min(720, list.width - 32)
            spacing: 0

            SectionHeader { Layout.fillWidth: true; title: vm.learningSection }

            SettingRow {
                objectName: "subjectRow"
                Layout.fillWidth: true
                title: vm.subjectTitle
                subtitle: vm.subjectSubtitle
                TextButton {
                    objectName: "subjectRowChange"
                    text: vm.changeSubjectLabel
                    onClicked: vm.chooseSubject()
                }
            }

            SettingRow {
                Layout.fillWidth: true
                title: vm.dailyGoalTitle
                subtitle: vm.dailyGoalSubtitle
            }
            Flow {
                objectName: "dailyGoalChips"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: vm.dailyGoalChoices
                    ChoiceChip {
                        required property var modelData
                        text: modelData.label
                        selected: modelData.selected
                        onClicked: vm.setDailyGoal(modelData.value)
                    }
                }
            }

            ColumnLayout {
                objectName: "preferredSections"
                Layout.fillWidth: true
                visible: vm.showsPreferredSections
                spacing: 0
                Item { implicitHeight: 12 }
                Label {
                    Layout.fillWidth: true
                    text: vm.preferredSectionsTitle
                    style: Theme.text.titleSmall
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                }
                Label {
                    Layout.fillWidth: true
                    text: vm.preferredSectionsHint
                    style: Theme.text.bodySmall
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.WordWrap
                }
                Item { implicitHeight: 8 }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: vm.sectionChoices
                        FilterChip {
                            required property var modelData
                            // Long section names must not run out of a narrow window.
                            width: Math.min(implicitWidth, content.width)
                            text: modelData.label
                            selected: modelData.selected
                            onClicked: vm.togglePreferredSection(modelData.key)
                        }
                    }
                }
            }

            SwitchRow {
                Layout.fillWidth: true
                title: vm.learningHintsTitle
                subtitle: vm.learningHintsSubtitle
                checked: vm.learningHints
                onToggled: on => vm.setLearningHints(on)
            }

            SettingRow {
                Layout.fillWidth: true
                title: vm.examTargetTitle
                subtitle: vm.examTargetSubtitle
            }
            Slider {
                objectName: "examTargetSlider"
                Layout.fillWidth: true
                from: vm.examTargetMinimum
                to: vm.examTargetMaximum
                stepSize: vm.examTargetStep
                snapMode: Slider.SnapAlways
                value: vm.examTargetPercent
                valueText: vm.examTargetValueLabel
                Accessible.name: vm.examTargetTitle
                onMoved: vm.setExamTarget(value)
            }

            SectionHeader { Layout.fillWidth: true; title: vm.remindersSection }
            ReminderTile { Layout.fillWidth: true; model: vm }

            SectionHeader { Layout.fillWidth: true; title: vm.soundSection }
            SwitchRow {
                objectName: "sfxSwitch"
                Layout.fillWidth: true
                title: vm.sfxTitle
                checked: vm.sfxEnabled
                onToggled: on => vm.setSfxEnabled(on)
            }
            Slider {
                objectName: "sfxVolumeSlider"
                Layout.fillWidth: true
                visible: vm.sfxEnabled
                from: 0
                to: 1
                value: vm.sfxVolume
                Accessible.name: vm.sfxVolumeName
                onMoved: vm.setSfxVolume(value)
            }
            SwitchRow {
                Layout.fillWidth: true
                title: vm.musicTitle
                subtitle: vm.musicSubtitle
                checked: vm.musicEnabled
                onToggled: on => vm.setMusicEnabled(on)
            }
            Slider {
                objectName: "musicVolumeSlider"
                Layout.fillWidth: true
                visible: vm.musicEnabled
                from: 0
                to: 1
                value: vm.musicVolume
                Accessible.name: vm.musicVolumeName
                onMoved: vm.setMusicVolume(value)
            }
            SwitchRow {
                Layout.fillWidth: true
                title: vm.hapticsTitle
                checked: vm.hapticsEnabled
                onToggled: on => vm.setHapticsEnabled(on)
            }

            SectionHeader { Layout.fillWidth: true; title: vm.displaySection }
            SwitchRow {
                Layout.fillWidth: true
                title: vm.reducedMotionTitle
                subtitle: vm.reducedMotionSubtitle
                checked: vm.reducedMotion
                onToggled: on => vm.setReducedMotion(on)
            }
            Item { implicitHeight: 8 }
            SegmentedButton {
                objectName: "themeSegments"
                Layout.fillWidth: true
                model: vm.themeChoices.map(choice => ({ text: choice.label, icon: choice.icon }))
                currentIndex: vm.themeChoices.findIndex(choice => choice.selected)
                onActivated: index => vm.setThemeMode(vm.themeChoices[index].name)
            }
        }
    }

    SnackBarHost {
        id: snackBars
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    SubjectPicker {
        id: picker
        session: screen.session
    }
}
