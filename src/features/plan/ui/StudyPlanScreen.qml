import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Plan

// The study plan of the chosen subject: countdown, exam date, study
// weekdays, the ledger and the daily goal it suggests. Every change is a
// settings change; a write that fails is reported in the snack bar.
Rectangle {
    id: screen
    objectName: "studyPlanScreen"

    required property QtObject session
    property var params: ({})
    readonly property var sectionLook: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)
    readonly property bool stacked: Theme.textScale > 1.3

    color: Theme.pageBackground

    StudyPlanModel {
        id: vm
        session: screen.session
        onMessage: (text, duration) => snackBars.queue.show(text, "", duration)
    }

    PlanBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onBack: vm.back()
    }

    EmptyState {
        objectName: "planEmpty"
        visible: !vm.hasSubject
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        icon: "calendar_month"
        title: vm.emptyTitle
        message: vm.emptyText
    }

    Flickable {
        id: scroller
        objectName: "planScroller"
        visible: vm.hasSubject
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: adoptBar.top }
        contentWidth: width
        contentHeight: reading.height + 40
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
                spacing: 16

                StyledText {
                    width: content.width
                    wrapMode: Text.Wrap
                    style: Theme.text.bodySmall
                    font.italic: true
                    color: Theme.colors.onSurfaceVariant
                    text: vm.subjectLabel
                }

                Grid {
                    id: countdown
                    objectName: "countdown"
                    columns: screen.stacked ? 1 : 2
                    spacing: screen.stacked ? 16 : 22
                    ExamDateSheet {
                        sheet: vm.sheet
                    }
                    Column {
                        width: content.width - (screen.stacked ? 0 : 122 + 22)
                        spacing: 4
                        Accessible.role: Accessible.StaticText
                        Accessible.name: vm.countdown.spoken ?? ""
                        StyledText {
                            visible: vm.countdown.hasPlan ?? false
                            style: Theme.text.bodyLarge
                            font.italic: true
                            text: "noch"
                            Accessible.ignored: true
                        }
                        StyledText {
                            objectName: "countdownDays"
                            visible: vm.countdown.hasPlan ?? false
                            style: Theme.text.headlineLarge
                            size: 66
                            lineFactor: 0.95
                            weight: Font.Bold
                            color: Theme.colors.primary
                            text: vm.countdown.days ?? ""
                            Accessible.ignored: true
                        }
                        StyledText {
                            visible: vm.countdown.hasPlan ?? false
                            width: parent.width
                            wrapMode: Text.Wrap
                            style: screen.sectionLook.style
                            color: screen.sectionLook.color
                            text: vm.countdown.unit ?? ""
                            Accessible.ignored: true
                        }
                        StyledText {
                            objectName: "countdownTitle"
                            visible: !(vm.countdown.hasPlan ?? false)
                            width: parent.width
                            wrapMode: Text.Wrap
                            style: Theme.text.titleLarge
                            text: vm.countdown.title ?? ""
                            Accessible.ignored: true
                        }
                        StyledText {
                            visible: !(vm.countdown.hasPlan ?? false)
                            width: parent.width
                            wrapMode: Text.Wrap
                            style: Theme.text.bodyMedium
                            text: vm.countdown.text ?? ""
                            Accessible.ignored: true
                        }
                    }
                }

                StyledText {
                    style: screen.sectionLook.style
                    color: screen.sectionLook.color
                    text: vm.labels.dateSection
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                T.AbstractButton {
                    id: dateField
                    objectName: "dateField"
                    width: content.width
                    implicitHeight: Math.max(48, dateText.implicitHeight + 20)
                    Accessible.role: Accessible.Button
                    Accessible.name: vm.dateSpoken
                    onClicked: picker.openAt()
                    background: Rectangle {
                        color: Theme.colors.surface
                        border.width: 2
                        border.color: Theme.colors.onSurface
                        Rectangle {
                            anchors { fill: parent; margins: 2 }
                            visible: dateField.hovered || dateField.down
                            color: Theme.components.focus
                        }
                    }
                    contentItem: Item {
                        StyledText {
                            id: dateText
                            anchors { left: parent.left; leftMargin: 14; right: icon.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            elide: Text.ElideRight
                            style: Theme.text.bodyLarge
                            color: vm.hasExamDate ? Theme.colors.onSurface : Theme.colors.onSurfaceVariant
                            text: vm.dateText
                            Accessible.ignored: true
                        }
                        Icon {
                            id: icon
                            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            name: "calendar_month"
                        }
                    }
                }
                TextButton {
                    objectName: "removeDate"
                    visible: vm.hasExamDate
                    text: vm.labels.remove
                    onClicked: vm.removeDate()
                }
                StyledText {
                    width: content.width
                    wrapMode: Text.Wrap
                    style: Theme.text.bodySmall
                    font.italic: true
                    color: Theme.colors.onSurfaceVariant
                    text: vm.labels.hint
                }

                StyledText {
                    style: screen.sectionLook.style
                    color: screen.sectionLook.color
                    text: vm.labels.weekdaySection
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                WeekdayToggles {
                    objectName: "weekdayToggles"
                    width: content.width
                    tile: vm.tileSize(content.width)
                    days: vm.weekdays
                    onToggled: day => vm.toggleWeekday(day)
                }

                PlanLedger {
                    objectName: "planLedger"
                    width: content.width
                    ledger: vm.ledger
                }
            }
        }
    }

    Rectangle {
        id: adoptBar
        objectName: "adoptBar"
        visible: vm.hasSubject
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: visible ? adoptColumn.implicitHeight + 24 : 0
        color: Theme.pageBackground
        Rectangle { width: parent.width; height: 2; color: Theme.colors.onSurface }
        Column {
            id: adoptColumn
            x: Math.max(16, (parent.width - width) / 2)
            y: 12
            width: Math.min(720, parent.width - 32)
            spacing: 6
            FilledButton {
                objectName: "adoptButton"
                width: parent.width
                text: vm.adopt.label ?? ""
                enabled: vm.adopt.enabled ?? false
                onClicked: vm.adoptPlan()
            }
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                style: Theme.text.bodyMedium
                font.italic: true
                color: Theme.colors.onSurfaceVariant
                text: vm.adopt.note ?? ""
            }
        }
    }

    Dialog {
        id: picker
        objectName: "datePickerDialog"
        title: vm.labels.dateSection
        function openAt() {
            calendar.minimumDate = vm.pickerFirst
            calendar.maximumDate = vm.pickerLast
            calendar.today = vm.today
            calendar.selectedDate = vm.pickerInitial
            open()
        }
        onAccepted: vm.pickDate(calendar.selectedDate)

        DatePicker {
            id: calendar
            objectName: "datePicker"
            width: parent ? parent.width : 320
            // A tapped day is selected; Enter then confirms it.
            onPicked: okButton.forceActiveFocus()
        }

        buttons: [
            TextButton {
                objectName: "pickerCancel"
                text: "Abbrechen"
                onClicked: picker.reject()
            },
            FilledButton {
                id: okButton
                objectName: "pickerOk"
                text: "OK"
                onClicked: picker.accept()
            }
        ]
    }

    SnackBarHost {
        id: snackBars
        anchors { left: parent.left; right: parent.right; bottom: adoptBar.top }
    }
}
