import QtQuick
import Lumora.Theme
import Lumora.Exams

// The subject chooser the tabs show while no subject is chosen: the intro
// and one compact block per subject. Once one is chosen the tabs replace it
// with their content.
Column {
    id: root

    required property QtObject session

    spacing: 16

    SubjectChoiceModel {
        id: choice
        session: root.session
    }

    SubjectsIntro {
        width: root.width
    }
    Repeater {
        model: choice.subjects
        SubjectBlock {
            required property var modelData
            width: root.width
            model: choice
            subject: modelData
            compact: true
        }
    }
}
