import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Catalog
import Lumora.Design

// One catalog question as a reference page: meta, case text, prompt and
// options, the solution on request, the learner's state and the personal
// note. Made anew for every question, so each starts with its solution
// hidden and its own note; a note still waiting for its save is saved when
// the body goes away.
Item {
    id: root

    required property CatalogDataSource source
    required property string questionId
    /// Shows the favourite and report actions at the top (the wide layout has no app bar of its own).
    property bool actionsInBody: false
    readonly property QuestionDetailModel detail: vm

    signal startRoundRequested(string configJson)
    signal reportRequested(string questionId)

    QuestionDetailModel {
        id: vm
        source: root.source
        questionId: root.questionId
        onStartRoundRequested: configJson => root.startRoundRequested(configJson)
        onReportRequested: id => root.reportRequested(id)
    }

    Component.onDestruction: vm.flushNote()

    EmptyState {
        anchors.fill: parent
        visible: !vm.found
        icon: "help_outline"
        title: vm.labels.notFoundTitle
        message: vm.labels.notFoundText
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: vm.found
        contentHeight: page.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: page
            x: Math.max(16, (flick.width - width) / 2)
            y: 16
            width: Math.min(720, flick.width - 32)
            spacing: 0

            DetailActions {
                visible: root.actionsInBody
                anchors.right: parent.right
                detail: vm
            }
            QuestionMeta { width: parent.width; pills: vm.metaPills }
            Item { width: 1; height: 12 }

            InfoBanner {
                width: parent.width
                visible: vm.readOnlyBanner.length > 0
                icon: "menu_book"
                text: vm.readOnlyBanner
            }
            Item { width: 1; height: vm.readOnlyBanner.length > 0 ? 12 : 0 }

            CaseStudyCard {
                width: parent.width
                visible: vm.caseStudy.title !== undefined
                caseStudy: vm.caseStudy
            }
            Item { width: 1; height: vm.caseStudy.title !== undefined ? 12 : 0 }

            TextEdit {
                width: parent.width
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                text: vm.prompt
                color: Theme.colors.onSurface
                selectionColor: Theme.feedback.highlight
                font.family: Theme.questionText.titleLarge.family
                font.pixelSize: Theme.questionText.titleLarge.pixelSize * Theme.textScale
                font.weight: Theme.questionText.titleLarge.weight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 12 }

            Repeater {
                model: vm.options
                Item {
                    required property var modelData
                    width: page.width
                    height: optionText.implicitHeight + 4
                    StyledText {
                        width: 28
                        text: modelData.label
                        style: Theme.questionText.bodyLarge
                        wrapMode: Text.NoWrap
                    }
                    MarkupText {
                        id: optionText
                        x: 28
                        width: parent.width - 28
                        markup: modelData.text
                        style: Theme.questionText.bodyLarge
                    }
                }
            }
            StyledText {
                wrapMode: Text.Wrap
                width: parent.width
                visible: text.length > 0
                text: vm.optionsFooter
                style: Theme.text.bodySmall
                color: Theme.colors.onSurfaceVariant
            }
            StyledText {
                wrapMode: Text.Wrap
                width: parent.width
                visible: text.length > 0
                text: vm.inputLine
                style: Theme.text.bodyMedium
                color: Theme.colors.onSurfaceVariant
            }
            Item { width: 1; height: 16 }

            OutlinedButton {
                objectName: "showSolution"
                visible: !vm.solutionShown
                iconName: "visibility"
                text: vm.labels.showSolution
                onClicked: vm.showSolution()
            }
            AppCard {
                width: parent.width
                visible: vm.solutionShown
                Column {
                    spacing: 2
                    StyledText {
                        wrapMode: Text.Wrap
                        width: parent.width
                        text: vm.solutionHeading
                        style: Theme.questionText.labelLarge
                        color: Theme.feedback.correct
                    }
                    Item { width: 1; height: 2 }
                    Repeater {
                        model: vm.solutionEntries
                        Item {
                            required property string modelData
                            width: parent.width
                            height: Math.max(19, entry.implicitHeight)
                            Icon { y: 3; name: "check"; size: 16; color: Theme.feedback.correct }
                            MarkupText {
                                id: entry
                                x: 24
                                width: parent.width - 24
                                markup: modelData
                                style: Theme.questionText.bodyLarge
                            }
                        }
                    }
                    Item { width: 1; height: 14 }
                    LegalInfoPanel {
                        width: parent.width
                        legal: vm.legal
                        onOpenSourceRequested: vm.openSource()
                    }
                }
            }
            Item { width: 1; height: 12 }
            FilledButton {
                visible: vm.playable
                iconName: "play_arrow"
                text: vm.labels.practise
                onClicked: vm.practise()
            }

            SectionHeader { width: parent.width; title: vm.labels.progressHeader }
            AppCard {
                width: parent.width
                Column {
                    spacing: 0
                    StyledText { wrapMode: Text.Wrap; width: parent.width; text: vm.statusLabel; style: Theme.text.titleSmall }
                    StyledText {
                        wrapMode: Text.Wrap
                        width: parent.width
                        text: vm.progressLine
                        style: Theme.text.bodyMedium
                        color: Theme.colors.onSurfaceVariant
                    }
                    Item { width: 1; height: vm.lastOutcome.length > 0 ? 8 : 0 }
                    OutcomeBadge {
                        visible: vm.lastOutcome.length > 0
                        outcome: vm.lastOutcomeValue
                        label: vm.lastOutcomeLine
                    }
                    Item { width: 1; height: vm.solutionChangedNote.length > 0 ? 8 : 0 }
                    StyledText {
                        wrapMode: Text.Wrap
                        width: parent.width
                        visible: text.length > 0
                        text: vm.solutionChangedNote
                        style: Theme.text.bodyMedium
                        color: Theme.feedback.partial
                    }
                }
            }

            SectionHeader { width: parent.width; title: vm.labels.noteHeader; subtitle: vm.labels.noteSubtitle }
            TextArea {
                id: noteField
                objectName: "noteField"
                width: parent.width
                minimumLines: 2
                maximumLines: 8
                maximumLength: vm.noteMaxLength
                placeholderText: vm.labels.noteHint
                Accessible.name: vm.labels.noteHeader
                onTextChanged: if (text !== vm.noteText) vm.setNoteText(text)

                Connections {
                    target: vm
                    // The model fills the field once from storage.
                    function onNoteTextChanged() {
                        if (noteField.text !== vm.noteText) {
                            const cursor = Math.min(noteField.cursorPosition, vm.noteText.length)
                            noteField.text = vm.noteText
                            noteField.cursorPosition = cursor
                        }
                    }
                }
            }
            StyledText {
                wrapMode: Text.Wrap
                width: parent.width
                topPadding: 4
                horizontalAlignment: Text.AlignRight
                text: vm.noteCounter
                style: Theme.text.bodySmall
                color: Theme.colors.onSurfaceVariant
            }
            Item { width: 1; height: 16 }
            StyledText {
                wrapMode: Text.Wrap
                width: parent.width
                text: vm.sourceLine
                style: Theme.text.bodySmall
                color: Theme.colors.onSurfaceVariant
            }
        }
    }
}
