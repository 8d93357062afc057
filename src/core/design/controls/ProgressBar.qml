import QtQuick
import QtQuick.Templates as T
import Lumora.Theme

// A 4-pixel linear progress bar in primary on the outline-coloured track;
// indeterminate, a segment runs along it (it stands still under reduced
// motion, still showing that something is under way).
T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Accessible.role: Accessible.ProgressBar

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 4
        color: Theme.components.progressTrack
    }

    contentItem: Item {
        implicitWidth: 200
        implicitHeight: 4
        clip: true

        Rectangle {
            visible: !control.indeterminate
            width: control.visualPosition * parent.width
            height: parent.height
            color: Theme.components.progress
        }
        Rectangle {
            id: runner
            visible: control.indeterminate
            width: parent.width * 0.4
            height: parent.height
            x: Theme.reducedMotion ? parent.width * 0.3 : -width
            color: Theme.components.progress

            NumberAnimation on x {
                running: control.indeterminate && control.visible && !Theme.reducedMotion
                from: -runner.width
                to: runner.parent.width
                duration: 1400
                loops: Animation.Infinite
                easing.type: Easing.InOutQuad
            }
        }
    }
}
