import QtQuick
import Lumora.Theme
import Lumora.Exams

// The play tab's app bar: its title and, with a chosen subject, the subject
// switch at the end.
Rectangle {
    id: bar

    required property QtObject session
    property string title

    implicitHeight: 64
    color: Theme.components.appBarBackground

    Text {
        anchors {
            left: parent.left
            leftMargin: 16
            right: examSwitch.left
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.components.appBarForeground
        font.family: Theme.metrics.appBarTitle.family
        font.pixelSize: Theme.scaled(Theme.metrics.appBarTitle.pixelSize)
        font.weight: Theme.metrics.appBarTitle.weight
        font.letterSpacing: Theme.metrics.appBarTitle.letterSpacing
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ExamSwitch {
        id: examSwitch
        objectName: "examSwitch"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, bar.width / 2)
        session: bar.session
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.metrics.borderWidth
        color: Theme.components.border
    }
}
