import QtQuick
import QtQuick.Templates as T
import Lumora.Theme

// A pop-up menu in a bordered box; its entries are `MenuItem`s.
T.Menu {
    id: control

    readonly property int motion: Theme.reducedMotion ? 0 : Theme.animationDuration

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 0
    padding: Theme.metrics.borderWidth
    topPadding: 8
    bottomPadding: 8
    overlap: 1

    delegate: MenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: control.currentIndex
        boundsBehavior: Flickable.StopAtBounds
    }

    background: Rectangle {
        implicitWidth: 200
        color: Theme.colors.surfaceContainer
        border.width: Theme.metrics.borderWidth
        border.color: Theme.components.border
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: control.motion }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: control.motion }
    }
}
