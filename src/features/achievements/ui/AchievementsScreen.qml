import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Achievements

// "Erfolge": the counter line and one card per achievement, its progress
// while locked, its date and the way to its certificate once unlocked.
Rectangle {
    id: screen
    objectName: "achievementsScreen"

    required property QtObject session
    property var params: ({})

    color: Theme.pageBackground

    /// Escape and the window's back actions close an open certificate first.
    function requestExit() {
        if (host.opened)
            host.close()
        else
            vm.back()
    }

    AchievementsViewModel {
        id: vm
        session: screen.session
        onCertificateRequested: (achievementId, unlockedAt) => host.showCertificate(achievementId, unlockedAt)
    }

    TopBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onLeadingClicked: vm.back()
    }

    Flickable {
        id: scroller
        objectName: "achievementsScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 16 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            x: 16
            y: 16
            width: scroller.width - 32
            maxWidth: 720

            Column {
                id: pageColumn
                spacing: 8

                StyledText {
                    objectName: "achievementsCounter"
                    width: pageColumn.width
                    role: "bodyMedium"
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.Wrap
                    text: vm.counterLine
                }
                Item { width: 1; height: 4 }
                Repeater {
                    model: vm.cards
                    AppCard {
                        id: card
                        required property var modelData
                        objectName: "achievement_" + modelData.id
                        width: pageColumn.width
                        padding: 16
                        color: modelData.unlocked ? Theme.colors.primaryContainer : Theme.colors.surface
                        tapAction: modelData.unlocked ? (() => vm.openCertificate(card.modelData.id)) : null
                        accessibleName: [modelData.title, modelData.description,
                                         modelData.unlocked ? modelData.unlockedLine : modelData.progressLine].join(", ")

                        Item {
                            implicitHeight: Math.max(32, texts.implicitHeight)
                            Icon {
                                id: icon
                                name: card.modelData.icon
                                size: 32
                                color: card.modelData.unlocked ? Theme.colors.primary : Theme.colors.onSurfaceVariant
                            }
                            Column {
                                id: texts
                                x: icon.width + 12
                                width: parent.width - x
                                StyledText {
                                    width: parent.width
                                    role: "titleSmall"
                                    wrapMode: Text.Wrap
                                    text: card.modelData.title
                                }
                                StyledText {
                                    width: parent.width
                                    role: "bodyMedium"
                                    wrapMode: Text.Wrap
                                    text: card.modelData.description
                                }
                                Item { width: 1; height: 4 }
                                StyledText {
                                    visible: card.modelData.unlocked
                                    width: parent.width
                                    role: "bodySmall"
                                    wrapMode: Text.Wrap
                                    text: card.modelData.unlockedLine
                                }
                                Rectangle {
                                    objectName: "achievementBar"
                                    visible: !card.modelData.unlocked
                                    width: parent.width
                                    height: 6
                                    radius: 3
                                    color: Theme.components.progressTrack
                                    Rectangle {
                                        width: parent.width * card.modelData.progress
                                        height: parent.height
                                        radius: 3
                                        color: Theme.components.progress
                                    }
                                }
                                Item { visible: !card.modelData.unlocked; width: 1; height: 2 }
                                StyledText {
                                    visible: !card.modelData.unlocked
                                    width: parent.width
                                    role: "labelSmall"
                                    text: card.modelData.progressLine
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    CertificateHost {
        id: host
        session: screen.session
    }
}
