import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A row of segments of which exactly one is selected, inside one 2-pixel
// border. `model` holds strings or objects with `text` and an optional
// `icon`; `activated(index)` reports a choice, which the owner stores in
// `currentIndex`. Left and right arrows move the choice.
FocusScope {
    id: root

    property var model: []
    property int currentIndex: 0
    readonly property int count: repeater.count

    signal activated(int index)

    function textOf(entry) { return typeof entry === "string" ? entry : (entry.text || "") }
    function iconOf(entry) { return typeof entry === "string" ? "" : (entry.icon || "") }
    function choose(index) {
        if (index < 0 || index >= count)
            return
        activated(index)
    }

    property int _built: 0
    readonly property real segmentWidth: {
        let widest = _built * 0
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth)
        }
        return widest
    }
    readonly property real border: Theme.metrics.borderWidth

    implicitWidth: count * segmentWidth + (count + 1) * border
    implicitHeight: Theme.metrics.textButtonMinSize
    activeFocusOnTab: true

    Accessible.role: Accessible.Grouping

    Keys.onLeftPressed: choose(currentIndex - 1)
    Keys.onRightPressed: choose(currentIndex + 1)

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: root.border
        border.color: root.enabled ? Theme.components.border
            : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContainerOpacity)
    }

    Row {
        x: root.border
        y: root.border
        spacing: root.border

        Repeater {
            id: repeater
            model: root.model
            onItemAdded: root._built++

            T.AbstractButton {
                id: segment
                required property int index
                required property var modelData
                readonly property bool selected: index === root.currentIndex
                readonly property color contentColor: !root.enabled
                    ? Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)
                    : selected ? Theme.components.segmentSelectedForeground : Theme.colors.onSurface

                width: (root.width - (root.count + 1) * root.border) / Math.max(1, root.count)
                height: root.height - 2 * root.border
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                leftPadding: 12
                rightPadding: 12
                focusPolicy: Qt.NoFocus
                text: root.textOf(modelData)
                onClicked: root.choose(index)

                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: selected

                contentItem: Item {
                    implicitWidth: row.implicitWidth
                    implicitHeight: row.implicitHeight
                    Row {
                        id: row
                        anchors.centerIn: parent
                        spacing: Theme.metrics.spacing
                        Icon {
                            readonly property string iconName: root.iconOf(segment.modelData)
                            visible: iconName.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            name: iconName
                            size: 18 * Theme.textScale
                            color: segment.contentColor
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.text
                            style: Theme.text.labelLarge
                            color: segment.contentColor
                        }
                    }
                }
                background: Rectangle {
                    color: segment.selected && root.enabled ? Theme.components.segmentSelectedBackground : "transparent"
                    StateLayer {
                        tint: segment.contentColor
                        hovered: root.enabled && segment.hovered
                        pressed: root.enabled && segment.down
                    }
                    FocusOutline {
                        anchors.margins: 0
                        shown: segment.selected && root.activeFocus
                    }
                }
            }
        }
    }

    Repeater {
        model: Math.max(0, root.count - 1)
        Rectangle {
            required property int index
            x: root.border + (index + 1) * (root.segmentWidthShown + root.border)
            y: 0
            width: root.border
            height: root.height
            color: root.enabled ? Theme.components.border
                : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContainerOpacity)
        }
    }
    readonly property real segmentWidthShown: (width - (count + 1) * border) / Math.max(1, count)
}
