import QtQuick
import Lumora.Theme
import Lumora.Controls

// The one-line typed answer with its label, prefix, suffix and hint line.
// It keeps what was typed while the question stays; a new question gets the
// new draft (the page rebuilds it per question key).
TextField {
    id: root

    property var input: ({})
    signal edited(string text)
    signal submitted()

    label: input.label || ""
    prefixText: input.prefix || ""
    suffixText: input.suffix || ""
    helperText: input.hint || ""
    maximumLength: input.maxLength || 200
    style: Theme.questionText.titleMedium
    inputMethodHints: Qt.ImhNoPredictiveText
    Component.onCompleted: text = input.text || ""
    onTextEdited: root.edited(text)
    onAccepted: root.submitted()
}
