import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The bar under the training form: how many questions the choice yields,
// the filters to take out when none does, and the start.
Rectangle {
    id: root

    property var bar: ({})
    property bool canStart: false
    signal startRequested()
    signal filterRemoved(int index)

    color: Theme.pageBackground
    implicitHeight: column.implicitHeight + 24 + 2

    Rectangle {
        width: parent.width
        height: 2
        color: Theme.colors.onSurface
    }

    Column {
        id: column
        x: Math.max(16, (root.width - width) / 2)
        y: 14
        width: Math.min(720, root.width - 32)
        spacing: 8

        Flow {
            width: column.width
            spacing: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: root.bar.announcement || ""
            StyledText {
                id: startTitle
                objectName: "startTitle"
                text: root.bar.title || ""
                style: Theme.text.titleLarge
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
            StyledText {
                wrapMode: Text.Wrap
                objectName: "startSubtitle"
                visible: text.length > 0
                width: Math.min(implicitWidth, column.width)
                // Beside the title it stands on the title's line, not at its top.
                height: y === 0 ? Math.max(implicitHeight, startTitle.height) : implicitHeight
                verticalAlignment: Text.AlignBottom
                // The title's larger type reaches further below its baseline.
                bottomPadding: y === 0 ? Math.round((startTitle.fontInfo.pixelSize - fontInfo.pixelSize) * 0.22) : 0
                text: root.bar.subtitle || ""
                style: Theme.text.bodySmall
                color: Theme.colors.onSurfaceVariant
                Accessible.ignored: true
            }
        }
        StyledText {
            wrapMode: Text.Wrap
            visible: (root.bar.filters || []).length > 0
            width: column.width
            text: root.bar.prompt || ""
            style: Theme.text.bodyMedium
        }
        Flow {
            objectName: "filterChips"
            visible: (root.bar.filters || []).length > 0
            width: column.width
            spacing: 8
            Repeater {
                model: root.bar.filters || []
                InputChip {
                    required property var modelData
                    width: Math.min(implicitWidth, column.width)
                    text: modelData.label
                    removeText: modelData.removeText
                    onClicked: root.filterRemoved(modelData.index)
                    onRemoveClicked: root.filterRemoved(modelData.index)
                }
            }
        }
        FilledButton {
            objectName: "startButton"
            width: column.width
            text: root.bar.button || ""
            trailingIconName: "arrow_forward"
            enabled: root.canStart
            onClicked: root.startRequested()
        }
    }
}
