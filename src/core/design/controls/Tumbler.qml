import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A wheel of numbers between two rules, the current one large and dark,
// the others muted; two digits when `twoDigits`. Besides dragging, a click
// on a number chooses it and each notch of the mouse wheel moves one step.
T.Tumbler {
    id: control

    property bool twoDigits: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    visibleItemCount: 5
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.SpinBox
    Accessible.description: String(currentIndex)

    delegate: Label {
        required property var modelData
        required property int index
        readonly property bool current: index === control.currentIndex
        text: control.twoDigits && modelData < 10 ? "0" + modelData : String(modelData)
        style: current ? Theme.text.headlineSmall : Theme.text.titleMedium
        color: current ? Theme.colors.onSurface : Theme.colors.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        opacity: 1.0 - Math.abs(T.Tumbler.displacement) / (control.visibleItemCount / 2) * 0.7
        Accessible.ignored: true

        MouseArea {
            anchors.fill: parent
            onClicked: control.currentIndex = parent.index
        }
    }

    /// Moves by `steps` numbers, around the ends when the wheel wraps.
    function step(steps) {
        if (count === 0)
            return false
        const target = wrap ? ((currentIndex + steps) % count + count) % count
                            : Math.max(0, Math.min(count - 1, currentIndex + steps))
        if (target === currentIndex)
            return false
        currentIndex = target
        return true
    }

    // Over the numbers but taking no buttons, so dragging and clicks go through.
    MouseArea {
        property int rest: 0
        parent: control.contentItem
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            // Whole notches only: a touchpad's small turns add up to one.
            rest += wheel.angleDelta.y
            const notches = rest > 0 ? Math.floor(rest / 120) : Math.ceil(rest / 120)
            rest -= notches * 120
            // Turning the wheel away from the user goes back to smaller numbers.
            wheel.accepted = notches === 0 || control.step(-notches)
        }
    }

    contentItem: PathView {
        id: view
        readonly property real delegateHeight: control.availableHeight / control.visibleItemCount
        implicitWidth: 72
        implicitHeight: 200
        model: control.model
        delegate: control.delegate
        clip: true
        pathItemCount: control.visibleItemCount + 1
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightMoveDuration: Theme.reducedMotion ? 0 : 300
        dragMargin: width / 2
        path: Path {
            startX: view.width / 2
            startY: -view.delegateHeight / 2
            PathLine {
                x: view.width / 2
                y: (control.visibleItemCount + 1) * view.delegateHeight - view.delegateHeight / 2
            }
        }
    }

    background: Item {
        readonly property real band: control.availableHeight / control.visibleItemCount
        Rectangle {
            y: (parent.height - parent.band) / 2
            width: parent.width
            height: Theme.metrics.borderWidth
            color: Theme.components.border
        }
        Rectangle {
            y: (parent.height + parent.band) / 2 - height
            width: parent.width
            height: Theme.metrics.borderWidth
            color: Theme.components.border
        }
        FocusOutline {
            shown: control.visualFocus
        }
    }
}
