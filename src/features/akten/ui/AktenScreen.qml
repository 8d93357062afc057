import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Akten

// "Aktenlauf": every Akte of the chosen subject as a card, the section
// Akten first, then the case files.
Rectangle {
    id: screen
    objectName: "aktenScreen"

    required property QtObject session
    property var params: ({})

    color: Theme.pageBackground

    AktenViewModel {
        id: vm
        session: screen.session
    }

    TopBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onLeadingClicked: vm.back()
    }

    Flickable {
        id: scroller
        objectName: "aktenScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 20 + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            x: 16
            y: 20
            width: scroller.width - 32
            maxWidth: 1100

            Column {
                id: pageColumn
                spacing: 16

                StyledText {
                    width: pageColumn.width
                    role: "bodyLarge"
                    wrapMode: Text.Wrap
                    text: vm.intro
                }
                StyledText {
                    objectName: "aktenCollection"
                    width: pageColumn.width
                    role: "bodyMedium"
                    font.italic: true
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.Wrap
                    text: vm.collectionLine
                }
                Item { width: 1; height: 4 }
                RuleLabel {
                    width: pageColumn.width
                    text: vm.sectionHeading
                }
                AktenGrid {
                    objectName: "sectionAkten"
                    width: pageColumn.width
                    cards: vm.sectionCards
                    completedStamp: vm.completedStamp
                    onOpen: akteId => vm.openAkte(akteId)
                }
                Item { visible: vm.caseFileCards.length > 0; width: 1; height: 8 }
                RuleLabel {
                    objectName: "caseFileHeading"
                    visible: vm.caseFileCards.length > 0
                    width: pageColumn.width
                    text: vm.caseFileHeading
                }
                StyledText {
                    visible: vm.caseFileCards.length > 0
                    width: pageColumn.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "bodyMedium"
                    font.italic: true
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.Wrap
                    text: vm.caseFileNote
                }
                AktenGrid {
                    objectName: "caseFileAkten"
                    visible: vm.caseFileCards.length > 0
                    width: pageColumn.width
                    cards: vm.caseFileCards
                    completedStamp: vm.completedStamp
                    onOpen: akteId => vm.openAkte(akteId)
                }
            }
        }
    }
}
