import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// A subject that is not chosen: its name, how far it is, and "Wählen".
Item {
    id: root

    /// One of ProfileViewModel.otherExams.
    property var exam: ({})
    property string chooseLabel
    signal choose(string areaId)

    implicitHeight: Math.max(texts.implicitHeight, chooseButton.implicitHeight) + 24

    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - chooseButton.width - 12
        spacing: 2
        StyledText {
            width: parent.width
            role: "titleMedium"
            wrapMode: Text.Wrap
            text: root.exam.label ?? ""
        }
        StyledText {
            width: parent.width
            role: "bodyMedium"
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.Wrap
            text: root.exam.line ?? ""
        }
    }
    TextButton {
        id: chooseButton
        objectName: "choose_" + (root.exam.areaId ?? "")
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.chooseLabel
        Accessible.name: root.exam.chooseSpoken ?? ""
        onClicked: root.choose(root.exam.areaId)
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.colors.outline
    }
}
