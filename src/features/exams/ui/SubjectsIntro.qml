import QtQuick
import Lumora.Theme
import Lumora.Exams
import Lumora.Design

// The chooser's heading and its one sentence.
Column {
    id: root
    spacing: 8

    StyledText {
        width: root.width
        style: Theme.text.headlineLarge
        size: 32
        spacing: -1.0
        wrapMode: Text.Wrap
        text: SubjectTexts.introHeading
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    StyledText {
        width: root.width
        style: Theme.text.bodyLarge
        size: 15
        color: Theme.colors.onSurfaceVariant
        wrapMode: Text.Wrap
        text: SubjectTexts.introSentence
    }
}
