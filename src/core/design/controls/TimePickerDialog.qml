import QtQuick
import Lumora.Theme

// A dialog around a `TimePicker`. Open it with `minutes` set; `picked`
// reports the chosen time in minutes since midnight, cancelling reports
// nothing.
Dialog {
    id: control

    property int minutes: 0
    property string acceptText: "OK"
    property string rejectText: "Abbrechen"

    signal picked(int minutes)

    onAboutToShow: picker.minutes = minutes
    onAccepted: {
        minutes = picker.minutes
        picked(picker.minutes)
    }

    TimePicker {
        id: picker
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    }

    buttons: [
        TextButton {
            text: control.rejectText
            onClicked: control.reject()
        },
        FilledButton {
            text: control.acceptText
            onClicked: control.accept()
        }
    ]
}
