import QtQuick
import Lumora.Round

// The cards of a single-choice, multiple-choice or yes/no question.
Column {
    id: root

    property var cards: []
    property bool interactive: true
    signal optionChosen(string answerId)
    signal noneChosen()

    spacing: 8

    Repeater {
        model: root.cards
        delegate: AnswerCard {
            required property var modelData
            required property int index
            objectName: "answerCard" + index
            width: root.width
            card: modelData
            enabled: root.interactive
            onClicked: modelData.noneOption ? root.noneChosen() : root.optionChosen(modelData.id)
        }
    }
}
