import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One kind of round: icon and badge (or chevron) above the title and
// subtitle, framed by its tone; one button for screen readers.
T.AbstractButton {
    id: root

    /// One entry of PlayViewModel.todayTiles / practiceTiles.
    property var tile: ({})
    property bool inGrid: false
    readonly property string tone: tile.tone ?? "normal"
    readonly property color ink: tone === "muted" ? Theme.colors.onSurfaceVariant : Theme.colors.onSurface
    readonly property color iconInk: tone === "accent" ? Theme.colors.primary : ink

    objectName: "tile_" + (tile.target ?? "")
    implicitHeight: Math.max(inGrid ? 104 : 0, body.implicitHeight + 28)
    Accessible.role: Accessible.Button
    Accessible.name: tile.spoken ?? ""

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: root.tone === "accent" ? Theme.colors.primaryContainer : Theme.colors.surface
            border.width: root.tone === "muted" ? 0 : 2
            border.color: root.tone === "accent" ? Theme.colors.primary : Theme.colors.onSurface
        }
        DashedFramePainter {
            anchors.fill: parent
            visible: root.tone === "muted"
            color: Theme.colors.onSurfaceVariant
            strokeWidth: 2
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            color: Theme.colors.onSurface
            opacity: root.down ? 0.12 : root.hovered ? 0.05 : 0
        }
    }

    contentItem: Item {
        Accessible.ignored: true
        Column {
            id: body
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 8

            Item {
                width: parent.width
                height: Math.max(24, badge.implicitHeight)
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.tile.icon ?? ""
                    color: root.iconInk
                }
                TileBadge {
                    id: badge
                    visible: root.tile.hasBadge ?? false
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - 32)
                    text: root.tile.badgeText ?? ""
                    badgeStyle: root.tile.badgeStyle ?? ""
                    check: root.tile.badgeCheck ?? false
                }
                Icon {
                    visible: !(root.tile.hasBadge ?? false)
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron_right"
                    color: root.ink
                }
            }
            StyledText {
                width: parent.width
                style: Theme.text.titleSmall
                weight: Font.Bold
                color: root.ink
                wrapMode: Text.Wrap
                text: (root.inGrid ? root.tile.gridTitle : root.tile.title) ?? ""
            }
            StyledText {
                width: parent.width
                style: Theme.text.bodySmall
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: root.tile.subtitle ?? ""
            }
        }
    }
}
