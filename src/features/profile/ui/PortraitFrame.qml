import QtQuick
import Lumora.Theme
import Lumora.Avatar

// The equipped avatar standing in an arched frame.
Item {
    id: root

    implicitWidth: 72
    implicitHeight: 72 * 1.35
    clip: true

    Rectangle {
        id: arch
        width: root.width
        // Only the top corners round: the bottom ones lie below the clip.
        height: root.height + root.width / 2
        radius: root.width / 2
        color: Theme.colors.surfaceContainerHigh
        border.width: 2
        border.color: Theme.colors.onSurface
    }
    CharacterView {
        objectName: "profileAvatar"
        x: 2
        y: 4
        width: root.width - 4
        height: root.height - 6
        mood: CharacterMood.Idle
        animate: true
        backdrop: false
        reducedMotion: Theme.reducedMotion
        Accessible.ignored: true
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: Theme.colors.onSurface
    }
}
