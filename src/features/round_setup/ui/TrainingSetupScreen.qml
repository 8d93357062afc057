import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Round
import Lumora.RoundSetup

// Free training: quick starts, the own round's filters and size, and the
// start bar that always says what the choice yields.
Rectangle {
    id: screen

    property QtObject session
    property var entry: ({})

    color: Theme.pageBackground

    TrainingSetupModel {
        id: vm
        objectName: "trainingModel"
        session: screen.session
    }

    PageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.labels.title
        leading: "back"
        leadingToolTip: vm.labels.back
        onLeadingClicked: vm.back()
    }

    Flickable {
        id: list
        objectName: "trainingList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: startBar.top }
        contentWidth: width
        contentHeight: content.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: Math.max(16, (list.width - width) / 2)
            y: 16
            width: Math.min(720, list.width - 32)
            spacing: 12

            RuleLabel {
                visible: vm.shortcuts.length > 0
                width: content.width
                text: vm.labels.quickStarts
            }
            ShortcutList {
                objectName: "shortcuts"
                visible: vm.shortcuts.length > 0
                width: content.width
                shortcuts: vm.shortcuts
                enabled: !vm.busy
                onStartRequested: index => vm.startShortcut(index)
            }
            StyledText {
                wrapMode: Text.Wrap
                visible: vm.showIntro
                width: content.width
                text: vm.labels.intro
                style: Theme.text.bodyMedium
                color: Theme.colors.onSurfaceVariant
            }

            Item { width: 1; height: 4 }
            RuleLabel { width: content.width; text: vm.labels.ownRound }

            StyledText {
                wrapMode: Text.Wrap
                objectName: "singleChoiceNote"
                visible: vm.singleChoiceNote.length > 0
                width: content.width
                text: vm.singleChoiceNote
                style: Theme.text.bodyMedium
                color: Theme.colors.onSurfaceVariant
            }

            Column {
                width: content.width
                SettingRow {
                    objectName: "sectionRow"
                    visible: vm.sectionRow.visible || false
                    width: content.width
                    opensChoice: true
                    title: vm.sectionRow.label || ""
                    value: vm.sectionRow.value || ""
                    accessibleName: vm.sectionRow.accessible || ""
                    onActivated: choiceSheet.show("sections", vm.sheetSelection("sections"))
                }
                SettingRow {
                    objectName: "topicRow"
                    visible: vm.topicRow.visible || false
                    width: content.width
                    opensChoice: true
                    title: vm.topicRow.label || ""
                    value: vm.topicRow.value || ""
                    accessibleName: vm.topicRow.accessible || ""
                    onActivated: topicPopup.openPicker()
                }
                SettingRow {
                    objectName: "difficultyRow"
                    visible: vm.difficultyRow.visible || false
                    width: content.width
                    opensChoice: true
                    title: vm.difficultyRow.label || ""
                    value: vm.difficultyRow.value || ""
                    accessibleName: vm.difficultyRow.accessible || ""
                    onActivated: choiceSheet.show("difficulties", vm.sheetSelection("difficulties"))
                }

                Item {
                    width: content.width
                    height: Math.max(56, onlyNewTexts.implicitHeight + 20)
                    Column {
                        id: onlyNewTexts
                        anchors { left: parent.left; right: onlyNewSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        StyledText { wrapMode: Text.Wrap; width: parent.width; text: vm.onlyNew.title || ""; style: Theme.text.bodyLarge }
                        StyledText {
                            wrapMode: Text.Wrap
                            objectName: "onlyNewSubtitle"
                            width: parent.width
                            text: vm.onlyNew.subtitle || ""
                            style: Theme.text.bodySmall
                            color: Theme.colors.onSurfaceVariant
                        }
                    }
                    Switch {
                        id: onlyNewSwitch
                        objectName: "onlyNewSwitch"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        checked: vm.onlyNew.checked || false
                        enabled: vm.onlyNew.enabled || false
                        Accessible.name: vm.onlyNew.title || ""
                        onToggled: vm.setOnlyNew(checked)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.colors.outline
                    }
                }

                Item {
                    width: content.width
                    height: 72
                    StyledText {
                        wrapMode: Text.Wrap
                        anchors { left: parent.left; right: minus.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        text: vm.size.label || ""
                        style: Theme.text.bodyLarge
                        color: Theme.colors.onSurfaceVariant
                    }
                    StepButton {
                        id: minus
                        objectName: "minusButton"
                        anchors { right: sizeBox.left; verticalCenter: parent.verticalCenter }
                        iconName: "remove"
                        label: vm.size.minusLabel || ""
                        enabled: vm.size.minusEnabled || false
                        onClicked: vm.smaller()
                    }
                    Item {
                        id: sizeBox
                        anchors { right: plus.left; verticalCenter: parent.verticalCenter }
                        width: Math.max(88, sizeText.implicitWidth + 24)
                        height: 48
                        Accessible.role: Accessible.StaticText
                        Accessible.name: vm.size.announcement || ""
                        Rectangle { width: parent.width; height: 2; color: Theme.colors.onSurface }
                        Rectangle { y: parent.height - 2; width: parent.width; height: 2; color: Theme.colors.onSurface }
                        StyledText {
                            id: sizeText
                            objectName: "sizeText"
                            anchors.centerIn: parent
                            text: vm.size.text || ""
                            style: Theme.text.titleMedium
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                        }
                    }
                    StepButton {
                        id: plus
                        objectName: "plusButton"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        iconName: "add"
                        label: vm.size.plusLabel || ""
                        enabled: vm.size.plusEnabled || false
                        onClicked: vm.larger()
                    }
                }
            }
        }
    }

    StartBar {
        id: startBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        bar: vm.startBar
        canStart: vm.canStart
        onStartRequested: vm.start()
        onFilterRemoved: index => vm.removeFilter(index)
    }

    ChoiceSheet {
        id: choiceSheet
        model: vm
        labels: vm.labels
        onAccepted: selection => vm.applySheet(choiceSheet.kind, selection)
    }

    T.Popup {
        id: topicPopup
        objectName: "topicPopup"
        parent: T.Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        focus: true
        padding: 0
        closePolicy: T.Popup.CloseOnEscape
        property var picker: null

        function openPicker() {
            picker = vm.makeTopicPicker()
            open()
        }
        onClosed: picker = null

        contentItem: Loader {
            active: topicPopup.picker !== null
            sourceComponent: TopicPickerScreen {
                picker: topicPopup.picker
                onAccepted: ids => {
                    vm.applyTopics(ids)
                    topicPopup.close()
                }
                onDismissed: topicPopup.close()
            }
        }
    }

    // Its snack bars stand above the start bar.
    RoundStarter {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: startBar.top }
        session: screen.session
        launcher: vm.launcher
    }
}
