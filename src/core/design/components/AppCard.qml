import QtQuick
import QtQuick.Templates as T
import Lumora.Theme

// A square card with the 2-pixel border around one child. With a tap action
// the whole card is one button: pointer, Space and Enter run the action.
T.Control {
    id: root

    /// The child, placed inside the padding.
    default property alias content: root.contentItem
    /// A function run on tap; none makes the card a plain container.
    property var tapAction: null
    property color color: Theme.colors.surface
    property color borderColor: Theme.colors.onSurface
    property string accessibleName
    readonly property bool tappable: typeof tapAction === "function"

    padding: 16
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus
    clip: true

    Accessible.role: tappable ? Accessible.Button : Accessible.Grouping
    Accessible.name: accessibleName
    Accessible.onPressAction: ink.activate()
    Keys.onSpacePressed: ink.activate()
    Keys.onReturnPressed: ink.activate()
    Keys.onEnterPressed: ink.activate()

    background: Rectangle {
        color: root.color
        border.width: 2
        border.color: root.borderColor
        Behavior on color { ColorAnimation { duration: Theme.motionDuration } }
        Behavior on border.color { ColorAnimation { duration: Theme.motionDuration } }

        InkResponse {
            id: ink
            action: root.tapAction
            focusVisible: root.visualFocus
        }
    }
}
