import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls

// A square button in the three looks the catalog uses: "text", "outlined"
// and "filled", with an optional leading icon.
T.Button {
    id: root

    property string kind: "text"
    property string iconName
    property color foreground: kind === "filled" ? Theme.components.filledButtonForeground
                              : kind === "outlined" ? Theme.components.outlinedButtonForeground
                              : Theme.components.textButtonForeground

    implicitWidth: Math.max(kind === "text" ? 48 : Theme.metrics.buttonMinWidth,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(kind === "text" ? 40 : Theme.metrics.buttonMinHeight,
                             contentItem.implicitHeight + topPadding + bottomPadding)
    leftPadding: kind === "text" ? 12 : Theme.metrics.buttonPaddingHorizontal
    rightPadding: leftPadding
    topPadding: 8
    bottomPadding: 8
    opacity: enabled ? 1 : 0.45
    Accessible.name: text

    contentItem: Row {
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName.length > 0
            name: root.iconName
            size: 18
            color: root.foreground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: root.foreground
            font.family: Theme.metrics.buttonLabel.family
            font.pixelSize: Theme.metrics.buttonLabel.pixelSize * Theme.textScale
            font.weight: Theme.metrics.buttonLabel.weight
            font.letterSpacing: Theme.metrics.buttonLabel.letterSpacing
        }
    }

    background: Rectangle {
        color: root.kind === "filled" ? Theme.components.filledButtonBackground
               : root.down || root.hovered ? Theme.colors.surfaceContainerHigh : "transparent"
        border.width: root.kind === "text" ? 0 : 2
        border.color: Theme.colors.onSurface
        Rectangle {
            anchors.fill: parent
            visible: root.kind === "filled" && (root.down || root.hovered)
            color: Theme.colors.onSurface
            opacity: 0.08
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            visible: root.visualFocus
            color: "transparent"
            border.width: 2
            border.color: Theme.components.focusedOutline
        }
    }
}
