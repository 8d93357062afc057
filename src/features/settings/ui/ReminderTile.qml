import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Settings

// The daily reminder: its switch and, while it is on, the button that opens
// the time picker. Permission and re-planning happen in the view model.
ColumnLayout {
    id: tile
    required property SettingsViewModel model

    spacing: 0

    SwitchRow {
        objectName: "reminderSwitch"
        Layout.fillWidth: true
        title: tile.model.reminderTitle
        subtitle: tile.model.reminderSubtitle
        checked: tile.model.remindersEnabled
        onToggled: on => tile.model.setRemindersEnabled(on)
    }
    OutlinedButton {
        objectName: "changeTimeButton"
        Layout.fillWidth: true
        visible: tile.model.remindersEnabled
        iconName: "schedule"
        text: tile.model.changeTimeLabel
        onClicked: picker.open()
    }
    TimePickerDialog {
        id: picker
        objectName: "reminderTimePicker"
        title: tile.model.timePickerTitle
        acceptText: tile.model.confirmLabel
        rejectText: tile.model.cancelLabel
        minutes: tile.model.reminderHour * 60 + tile.model.reminderMinute
        onPicked: minutes => tile.model.setReminderTime(Math.floor(minutes / 60), minutes % 60)
    }
}
