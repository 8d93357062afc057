import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Exams

// One question package: the dark "§" block beside the package's label, its
// number of questions and its description. One container for screen readers.
Rectangle {
    id: root

    /// One entry of SubjectPageModel.packages.
    property var card: ({})
    property color blockColor
    property string serifFamily

    color: Theme.colors.surface
    border.width: 2
    border.color: Theme.colors.onSurface
    implicitHeight: Math.max(132, texts.implicitHeight + 2 * 18) + 4
    Accessible.role: Accessible.Grouping
    Accessible.name: [card.label ?? "", card.countLine ?? "", card.description ?? ""]
                         .filter(t => t.length > 0).join(", ")

    Rectangle {
        id: block
        x: 2
        y: 2
        width: 84
        height: parent.height - 4
        color: root.blockColor
        Accessible.ignored: true
        Text {
            anchors.centerIn: parent
            text: "§"
            textFormat: Text.PlainText
            color: "white"
            font.family: root.serifFamily
            font.bold: true
            font.pixelSize: 60
            font.letterSpacing: -2
            lineHeight: 1.0
        }
    }
    Column {
        id: texts
        x: block.x + block.width + 18
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 18
        spacing: 4
        Accessible.ignored: true
        StyledText {
            width: parent.width
            role: "titleLarge"
            size: 23
            lineFactor: 1.1
            wrapMode: Text.Wrap
            text: root.card.label ?? ""
        }
        StyledText {
            width: parent.width
            role: "bodyLarge"
            size: 15
            color: Theme.colors.onSurfaceVariant
            text: root.card.countLine ?? ""
        }
        StyledText {
            visible: text.length > 0
            topPadding: 2
            width: parent.width
            role: "bodyMedium"
            size: 14
            lineFactor: 1.35
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.Wrap
            text: root.card.description ?? ""
        }
    }
}
