import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Catalog

// One option of a choice question: the marker band with letter, box or icon,
// the answer text and, with feedback, its caption. Colours follow the mark.
T.AbstractButton {
    id: root

    /// One entry of the model's `cards`.
    property var card: ({})
    readonly property string mark: card.mark || "none"
    readonly property bool selectedCard: card.selected === true
    readonly property bool dashed: card.noneOption === true && !selectedCard && mark === "none"
    readonly property real band: Math.max(40, Math.min(52, 40 * Theme.textScale))

    readonly property color fillColor: mark === "correctChosen" ? Theme.feedback.correctContainer
        : mark === "wrongChosen" ? Theme.feedback.wrongContainer
        : mark === "none" && selectedCard ? Theme.colors.primaryContainer
        : Theme.colors.surface
    readonly property color accent: mark === "correctChosen" || mark === "correctMissed" ? Theme.feedback.correct
        : mark === "wrongChosen" ? Theme.feedback.wrong
        : mark === "neutral" ? Theme.colors.outline
        : selectedCard ? Theme.colors.primary : Theme.colors.onSurface
    readonly property color markerColor: dashed ? Theme.colors.onSurface
        : mark === "neutral" ? Theme.colors.onSurfaceVariant
        : mark === "none" && selectedCard ? Theme.colors.onPrimary
        : Theme.colors.surface
    readonly property string markIcon: mark === "correctChosen" || mark === "correctMissed" ? "check"
        : mark === "wrongChosen" ? "close" : ""

    implicitWidth: 320
    implicitHeight: Math.max(48, texts.implicitHeight + 24)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: enabled

    Accessible.role: card.multiple ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.name: card.accessibleName || ""
    Accessible.checkable: true
    Accessible.checked: selectedCard
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            visible: !root.dashed
            color: root.fillColor
            border.width: 2
            border.color: root.accent
            Behavior on color { ColorAnimation { duration: Theme.reducedMotion ? 0 : 160 } }
            Behavior on border.color { ColorAnimation { duration: Theme.reducedMotion ? 0 : 160 } }
        }
        DashedFrame {
            anchors.fill: parent
            visible: root.dashed
            color: Theme.colors.onSurface
            strokeWidth: 2
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            color: Theme.colors.onSurface
            opacity: root.pressed ? 0.10 : root.hovered ? 0.05 : 0
        }
        FocusOutline { shown: root.visualFocus }
    }

    contentItem: Item {
        Rectangle {
            id: bandBox
            width: root.band
            height: parent.height
            color: root.dashed ? "transparent" : root.accent
            Behavior on color { ColorAnimation { duration: Theme.reducedMotion ? 0 : 160 } }

            Item {
                y: 12
                width: parent.width
                height: 1.2 * 0.48 * root.band

                Icon {
                    anchors.centerIn: parent
                    visible: root.markIcon.length > 0
                    name: root.markIcon
                    size: 0.56 * root.band
                    color: root.markerColor
                }
                Rectangle {
                    anchors.centerIn: parent
                    visible: root.markIcon.length === 0 && (root.card.letter || "").length === 0
                    width: 0.48 * root.band
                    height: width
                    radius: root.card.multiple ? 0 : width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: root.markerColor
                    Icon {
                        anchors.centerIn: parent
                        visible: root.selectedCard && root.mark === "none"
                        name: "check"
                        size: 0.68 * 0.48 * root.band
                        color: root.markerColor
                    }
                }
                Text {
                    anchors.centerIn: parent
                    visible: root.markIcon.length === 0 && (root.card.letter || "").length > 0
                    text: (root.card.letter || "").toLowerCase()
                    textFormat: Text.PlainText
                    color: root.markerColor
                    font.family: Theme.questionText.bodyLarge.family
                    font.italic: true
                    font.weight: Font.Bold
                    font.pixelSize: 0.48 * root.band
                    lineHeight: 1
                    Accessible.ignored: true
                }
            }
        }
        Column {
            id: texts
            anchors.left: bandBox.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            MarkupText {
                width: parent.width
                markup: root.card.text || ""
                style: Theme.questionText.bodyLarge
                Accessible.ignored: true
            }
            Label {
                width: parent.width
                visible: (root.card.caption || "").length > 0
                text: root.card.caption || ""
                style: Theme.text.labelMedium
                font.weight: Font.Bold
                color: root.accent
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}
