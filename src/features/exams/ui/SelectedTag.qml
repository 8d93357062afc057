import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Exams
import Lumora.Design

// The "gewählt" mark of the chosen subject: white on the brand red when
// filled, dark on white otherwise, in both themes.
Rectangle {
    id: root

    property bool filled: false
    readonly property color ink: filled ? "#FFFFFF" : "#1A1714"

    color: filled ? "#BA0C2F" : "#FFFFFF"
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    Accessible.ignored: true

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 16
            color: root.ink
        }
        StyledText {
            anchors.verticalCenter: parent.verticalCenter
            style: Theme.text.labelLarge
            weight: Font.Bold
            color: root.ink
            text: SubjectTexts.selectedTag
        }
    }
}
