import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// What the filled, outlined and text buttons share: a square box at the
// theme's minimum size and paddings, an optional icon before or after the
// label, hover and pressed tints, disabled colours and the focus outline.
T.Button {
    id: control

    property string iconName
    property string trailingIconName
    property color containerColor: "transparent"
    property color contentColor: Theme.colors.onSurface
    property real borderWidth: 0
    property bool underline: false
    property textStyle labelStyle: Theme.metrics.buttonLabel
    property real minimumWidth: Theme.metrics.buttonMinWidth
    property real minimumHeight: Theme.metrics.buttonMinHeight

    readonly property color shownContentColor: enabled ? contentColor
        : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    leftPadding: Theme.metrics.buttonPaddingHorizontal
    rightPadding: Theme.metrics.buttonPaddingHorizontal
    topPadding: Theme.metrics.buttonPaddingVertical
    bottomPadding: Theme.metrics.buttonPaddingVertical
    spacing: Theme.metrics.spacing
    focusPolicy: Qt.StrongFocus
    font: Style.font(labelStyle, Theme.textScale, underline)

    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Item {
        readonly property real iconSize: 18 * Theme.textScale
        readonly property real iconsWidth: (control.iconName.length > 0 ? iconSize + control.spacing : 0)
            + (control.trailingIconName.length > 0 ? iconSize + control.spacing : 0)
        implicitWidth: iconsWidth + label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, iconSize)

        Row {
            anchors.centerIn: parent
            spacing: control.spacing
            Icon {
                visible: control.iconName.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: control.iconName
                size: parent.parent.iconSize
                color: control.shownContentColor
            }
            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, control.availableWidth - parent.parent.iconsWidth))
                text: control.text
                style: control.labelStyle
                underline: control.underline
                color: control.shownContentColor
                elide: Text.ElideRight
            }
            Icon {
                visible: control.trailingIconName.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: control.trailingIconName
                size: parent.parent.iconSize
                color: control.shownContentColor
            }
        }
    }

    background: Rectangle {
        implicitWidth: control.minimumWidth
        implicitHeight: control.minimumHeight
        radius: Theme.metrics.cornerRadius
        color: control.enabled || control.containerColor.a === 0 ? control.containerColor
            : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContainerOpacity)
        border.width: control.borderWidth
        border.color: control.enabled ? Theme.components.border
            : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContainerOpacity)

        StateLayer {
            hovered: control.enabled && control.hovered
            pressed: control.enabled && control.down
            tint: control.contentColor
        }
        FocusOutline {
            shown: control.visualFocus
        }
    }
}
