import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Exams

// "Fächer": every subject as a large block with its picture, figures and
// the ways to its packages or to choose it.
Rectangle {
    id: screen
    objectName: "subjectsScreen"

    required property QtObject session
    property var params: ({})

    color: Theme.pageBackground

    SubjectChoiceModel {
        id: choice
        session: screen.session
        // The blocks are built anew as soon as the choice changes, before it
        // is stored; the page outlives them and leaves once it is stored.
        onSelected: page.closeIfPossible()
    }
    SubjectPageModel {
        id: page
        session: screen.session
    }

    TopBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: page.subjectsTitle
        onLeadingClicked: page.back()
    }

    Flickable {
        id: scroller
        objectName: "subjectsScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 24 + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            y: 24
            width: scroller.width
            maxWidth: 720

            Column {
                id: content
                spacing: 24

                SubjectsIntro {
                    x: 16
                    width: content.width - 32
                }
                Repeater {
                    model: choice.subjects
                    SubjectBlock {
                        required property var modelData
                        width: content.width
                        model: choice
                        subject: modelData
                        compact: false
                    }
                }
                StyledText {
                    x: 16
                    width: content.width - 32
                    role: "bodyMedium"
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.Wrap
                    text: page.footnote
                }
            }
        }
    }
}
