import QtQuick
import Lumora.Theme

// Hours and minutes on two wheels in 24-hour form. `minutes` is the time as
// minutes since midnight (0 to 1439); setting it turns the wheels, turning
// them sets it. Values outside the day are clamped.
Row {
    id: root

    property int minutes: 0
    property string hoursName: "Stunden"
    property string minutesName: "Minuten"
    property bool _syncing: false

    spacing: Theme.metrics.spacing

    onMinutesChanged: sync()
    Component.onCompleted: sync()

    function sync() {
        const clamped = Math.max(0, Math.min(1439, minutes))
        _syncing = true
        hours.currentIndex = Math.floor(clamped / 60)
        mins.currentIndex = clamped % 60
        _syncing = false
        if (clamped !== minutes)
            minutes = clamped
    }
    function update() {
        // The wheels report index 0 while they are still being filled; that is not a choice.
        if (_syncing || hours.count < 24 || mins.count < 60)
            return
        const value = hours.currentIndex * 60 + mins.currentIndex
        if (value !== minutes)
            minutes = value
    }

    Tumbler {
        id: hours
        model: 24
        Accessible.name: root.hoursName
        onCurrentIndexChanged: root.update()
        onCountChanged: root.sync()
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        style: Theme.text.headlineSmall
        Accessible.ignored: true
    }
    Tumbler {
        id: mins
        model: 60
        Accessible.name: root.minutesName
        onCurrentIndexChanged: root.update()
        onCountChanged: root.sync()
    }
}
