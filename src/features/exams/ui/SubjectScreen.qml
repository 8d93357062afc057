import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Exams

// One subject: its picture under the top inset with the way back, its
// mastered count, the button that makes it the chosen subject and its
// question packages; "Fach nicht gefunden" for an id the catalog lacks.
Rectangle {
    id: screen
    objectName: "subjectScreen"

    required property QtObject session
    property var params: ({})

    color: Theme.pageBackground

    SubjectPageModel {
        id: page
        session: screen.session
        areaId: screen.params.areaId ?? ""
    }

    TopBar {
        id: bar
        visible: !page.found
        anchors { left: parent.left; right: parent.right; top: parent.top }
        onLeadingClicked: page.back()
    }
    EmptyState {
        objectName: "subjectNotFound"
        visible: !page.found
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        icon: "inbox"
        title: page.notFoundTitle
        message: page.notFoundText
    }

    Flickable {
        id: scroller
        objectName: "subjectScroller"
        visible: page.found
        anchors.fill: parent
        contentWidth: width
        contentHeight: reading.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            width: scroller.width
            maxWidth: 720

            Column {
                id: content

                Item {
                    id: head
                    objectName: "subjectHead"
                    width: content.width
                    height: page.pictureHeight

                    SubjectArt {
                        anchors.fill: parent
                        areaId: page.areaId
                        areaLabel: page.label
                    }
                    T.AbstractButton {
                        id: backButton
                        objectName: "subjectBack"
                        x: 12
                        y: page.backButtonTop
                        implicitWidth: Theme.metrics.iconButtonMinSize
                        implicitHeight: Theme.metrics.iconButtonMinSize
                        Accessible.role: Accessible.Button
                        Accessible.name: page.backLabel
                        onClicked: page.back()
                        background: Rectangle {
                            color: "#FFFFFF"
                            opacity: backButton.down ? 0.85 : 1
                        }
                        contentItem: Icon {
                            name: "arrow_back"
                            color: "#1A1714"
                        }
                        ToolTip {
                            visible: backButton.hovered
                            text: page.backLabel
                        }
                    }
                    SelectedTag {
                        objectName: "subjectSelectedTag"
                        visible: page.chosen
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        y: page.tagTop
                        filled: false
                    }
                }

                Column {
                    x: 16
                    width: content.width - 32
                    topPadding: 24
                    spacing: 10

                    readonly property var kicker: DesignLabels.kickerStyle(Theme.text, Theme.colors)
                    StyledText {
                        style: parent.kicker.style
                        color: parent.kicker.color
                        text: page.kicker
                    }
                    StyledText {
                        width: parent.width
                        style: Theme.text.headlineLarge
                        size: 32
                        spacing: -1.0
                        wrapMode: Text.Wrap
                        text: page.label
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    StyledText {
                        objectName: "subjectMastered"
                        width: parent.width
                        role: "bodyLarge"
                        size: 15
                        color: Theme.colors.onSurfaceVariant
                        wrapMode: Text.Wrap
                        text: page.masteredLine
                    }
                    Item { width: 1; height: 4 }
                    OutlinedButton {
                        objectName: "subjectIsChosen"
                        visible: page.chosen
                        enabled: false
                        width: parent.width
                        iconName: "check"
                        text: page.chosenLabel
                    }
                    FilledButton {
                        objectName: "chooseThisSubject"
                        visible: !page.chosen
                        width: parent.width
                        containerColor: page.brandRed
                        contentColor: "#FFFFFF"
                        text: page.chooseLabel
                        trailingIconName: "arrow_forward"
                        onClicked: page.choose()
                    }
                    Item { width: 1; height: 12 }
                    RuleLabel {
                        width: parent.width
                        text: page.packagesHeading
                    }
                    Item { width: 1; height: 2 }
                    Repeater {
                        model: page.packages
                        PackageCard {
                            required property var modelData
                            objectName: "packageCard_" + modelData.id
                            width: parent.width
                            card: modelData
                            blockColor: page.packageBlock(Theme.dark)
                            serifFamily: page.serifFamily
                        }
                    }
                }
            }
        }
    }
}
