import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Account

// The one confirmation of the data page's destructive actions; with a word
// to type, the action button waits for it.
Dialog {
    id: dialog
    objectName: "confirmDialog"

    /// The action asked about, and what the model says of it.
    property string action
    property var spec: ({})
    property string cancelLabel
    readonly property string word: spec.word || ""
    /// The page's model, which judges the typed word.
    property QtObject model: null
    readonly property bool confirmed: model ? model.confirms(word, wordField.text) : false

    /// The user pressed the action button.
    signal confirmedAction(string action)

    function ask(name, details) {
        action = name
        spec = details
        wordField.clear()
        open()
    }

    // The word is what the learner has to do next, so the keyboard goes there.
    onOpened: if (word.length > 0) wordField.forceActiveFocus()

    title: spec.title || ""
    text: spec.body || ""

    StyledText {
        objectName: "wordPrompt"
        width: parent.width
        visible: dialog.word.length > 0
        text: dialog.spec.wordPrompt || ""
        wrapMode: Text.Wrap
    }
    TextField {
        id: wordField
        objectName: "wordField"
        width: parent.width
        visible: dialog.word.length > 0
        label: dialog.word
        inputMethodHints: Qt.ImhNoPredictiveText
    }

    buttons: [
        TextButton {
            objectName: "dialogCancel"
            text: dialog.cancelLabel
            onClicked: dialog.reject()
        },
        FilledButton {
            objectName: "dialogConfirm"
            text: dialog.spec.actionLabel || ""
            enabled: dialog.confirmed
            onClicked: {
                dialog.accept()
                dialog.confirmedAction(dialog.action)
            }
        }
    ]
}
