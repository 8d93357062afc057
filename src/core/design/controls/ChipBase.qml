import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// What the chips share: a square, bordered box in labelLarge, filled with the
// theme's selected colour and led by a check mark while selected. The owner
// sets `selected`; a click only reports itself, so a chip always shows the
// state of the model behind it.
T.AbstractButton {
    id: control

    property bool selected: false
    property string iconName
    property bool showCheckmark: true
    property bool removable: false
    property string removeText
    readonly property bool showsLeading: (selected && showCheckmark) || iconName.length > 0
    readonly property color contentColor: enabled ? Theme.colors.onSurface
        : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)

    signal removeClicked()

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: showsLeading ? Theme.metrics.chipPaddingHorizontal - 4 : Theme.metrics.chipPaddingHorizontal
    rightPadding: removable ? 4 : Theme.metrics.chipPaddingHorizontal
    topPadding: 4
    bottomPadding: 4
    spacing: Theme.metrics.spacing
    focusPolicy: Qt.StrongFocus

    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected

    // The label gives way first: a chip narrower than its text (a long
    // section name in a narrow window) elides the label and keeps its icons.
    contentItem: Item {
        readonly property real leadingWidth: leading.visible ? leading.width + control.spacing : 0
        readonly property real trailingWidth: remove.visible ? remove.width + control.spacing : 0

        implicitWidth: leadingWidth + label.implicitWidth + trailingWidth
        implicitHeight: Math.max(leading.visible ? leading.implicitHeight : 0, label.implicitHeight,
                                 remove.visible ? remove.implicitHeight : 0)

        Icon {
            id: leading
            visible: control.showsLeading
            anchors.verticalCenter: parent.verticalCenter
            name: control.selected && control.showCheckmark ? "check" : control.iconName
            size: 18 * Theme.textScale
            color: control.contentColor
        }
        Label {
            id: label
            x: parent.leadingWidth
            width: Math.max(0, Math.min(implicitWidth, parent.width - parent.leadingWidth - parent.trailingWidth))
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            style: Theme.text.labelLarge
            color: control.contentColor
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IconButton {
            id: remove
            visible: control.removable
            x: label.x + label.width + control.spacing
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            iconSize: 18
            padding: 3
            toolTip: control.removeText
            background.implicitWidth: 24
            background.implicitHeight: 24
            enabled: control.enabled
            onClicked: control.removeClicked()
        }
    }

    background: Rectangle {
        implicitWidth: Theme.metrics.chipMinHeight
        implicitHeight: Theme.metrics.chipMinHeight
        color: control.selected ? Theme.components.chipSelected : "transparent"
        opacity: control.enabled ? 1 : Theme.metrics.disabledContentOpacity
        border.width: Theme.metrics.borderWidth
        border.color: Theme.components.border

        StateLayer {
            hovered: control.enabled && control.hovered
            pressed: control.enabled && control.down
        }
        FocusOutline {
            shown: control.visualFocus
        }
    }
}
