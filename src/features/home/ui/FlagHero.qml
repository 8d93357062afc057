import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Exams
import Lumora.Avatar
import Lumora.Home
import Lumora.Design

// Red, white, red: the date and greeting, the day's goal, and the proposed
// next step; the avatar stands at the right over all three bands when the
// hero is wide enough and the text not too large.
Item {
    id: root

    /// HomeViewModel.hero.
    property var hero: ({})
    readonly property bool showAvatar: HomeLayout.heroShowsAvatar(width, Theme.textScale)
    readonly property real textWidth: width - 40
        - (showAvatar ? HomeLayout.heroTextMargin(avatar.width, avatar.figureInset) : 0)
    readonly property color red: "#BA0C2F"
    readonly property color ink: "#1A1714"

    signal act()

    implicitHeight: bands.implicitHeight

    Column {
        id: bands
        width: root.width

        Rectangle {
            width: parent.width
            color: root.red
            implicitHeight: top.implicitHeight + 40
            Column {
                id: top
                x: 20
                y: 20
                width: root.textWidth
                spacing: 6
                StyledText {
                    objectName: "heroDate"
                    width: parent.width
                    style: Theme.text.labelLarge
                    weight: Font.Bold
                    spacing: 1.6
                    color: "#FFFFFF"
                    opacity: 0.9
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: root.hero.dateLine ?? ""
                    Accessible.name: root.hero.dateSpoken ?? ""
                }
                StyledText {
                    objectName: "heroGreeting"
                    width: parent.width
                    readonly property bool oneLine: root.hero.greetingOneLine ?? true
                    style: oneLine ? Theme.text.headlineLarge : Theme.text.headlineSmall
                    color: "#FFFFFF"
                    maximumLineCount: oneLine ? 1 : 3
                    fontSizeMode: oneLine ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: 12
                    wrapMode: oneLine ? Text.NoWrap : Text.Wrap
                    text: root.hero.greeting ?? ""
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }

        Rectangle {
            width: parent.width
            color: "#FFFFFF"
            implicitHeight: middle.implicitHeight + 40
            Column {
                id: middle
                x: 20
                y: 20
                width: root.textWidth
                spacing: 2
                StyledText {
                    objectName: "heroGoal"
                    width: parent.width
                    style: Theme.text.headlineMedium
                    color: root.ink
                    wrapMode: Text.Wrap
                    text: root.hero.goalHeadline ?? ""
                }
                StyledText {
                    width: parent.width
                    style: Theme.text.bodyLarge
                    color: "#5E574E"
                    wrapMode: Text.Wrap
                    text: root.hero.goalLine ?? ""
                }
            }
        }

        Rectangle {
            width: parent.width
            color: root.red
            implicitHeight: bottom.implicitHeight + 40
            Column {
                id: bottom
                x: 20
                y: 20
                width: root.textWidth
                spacing: 10
                FilledButton {
                    id: action
                    objectName: "heroAction"
                    width: Math.min(natural.advanceWidth + 26 + 36, parent.width)
                    containerColor: "#FFFFFF"
                    contentColor: root.ink
                    trailingIconName: "arrow_forward"
                    text: root.hero.actionLabel ?? ""
                    Accessible.name: root.hero.actionSpoken ?? ""
                    onClicked: root.act()
                    // A narrow hero shrinks the label rather than cutting it.
                    leftPadding: 18
                    rightPadding: 18
                    TextMetrics {
                        id: natural
                        font: action.font
                        text: action.text
                    }
                    contentItem: Row {
                        spacing: 8
                        FitButtonLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, action.availableWidth - 26)
                            horizontalAlignment: Text.AlignLeft
                            ink: root.ink
                            text: action.text
                        }
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow_forward"
                            size: 18 * Theme.textScale
                            color: root.ink
                        }
                    }
                }
                StyledText {
                    width: parent.width
                    style: Theme.text.bodyMedium
                    color: "#FFFFFF"
                    wrapMode: Text.Wrap
                    text: root.hero.detail ?? ""
                    Accessible.name: root.hero.detailSpoken ?? ""
                }
            }
        }
    }

    CharacterView {
        id: avatar
        objectName: "heroAvatar"
        visible: root.showAvatar
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 210
        height: Math.min(bands.height, 210 * 1254 / 860)
        mood: root.hero.moodValue ?? CharacterMood.Idle
        animate: true
        backdrop: false
        reducedMotion: Theme.reducedMotion
    }
}
