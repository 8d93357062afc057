import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// The modal sheet of one multi-choice filter. It edits a working copy of the
// chosen values; whenever it closes (apply, drag down, outside tap, Escape)
// `closedWith` hands that copy back, so closing unchanged writes the same set.
T.Popup {
    id: root

    property string title
    property var options: []
    property real fraction: 0.45
    property var working: []
    property real sheetHeight: parent ? parent.height * fraction : 0
    property string noneText
    property string applyText
    signal closedWith(var values)

    parent: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    x: 0
    width: parent ? parent.width : 0
    height: Math.min(parent ? parent.height : 0, sheetHeight)
    y: parent ? parent.height - height : 0
    padding: 0

    function openWith(sheet) {
        title = sheet.title
        options = sheet.options
        fraction = sheet.fraction
        working = sheet.options.filter(o => o.checked).map(o => o.value)
        sheetHeight = Qt.binding(() => parent ? parent.height * fraction : 0)
        open()
    }
    function toggle(value, on) {
        const next = working.filter(v => v !== value)
        if (on)
            next.push(value)
        working = next
    }

    onClosed: closedWith(working)

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    background: Rectangle {
        color: Theme.components.sheetBackground
        border.width: 2
        border.color: Theme.colors.onSurface
    }

    contentItem: Item {
        // Dragging the handle area resizes the sheet; pulled far enough down it closes.
        Rectangle {
            id: handle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 36
            height: 4
            color: Theme.colors.onSurfaceVariant
        }
        DragHandler {
            id: drag
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            property real startHeight: 0
            onActiveChanged: {
                if (active) {
                    startHeight = root.height
                } else if (root.height < root.parent.height * 0.25) {
                    root.close()
                }
            }
            onTranslationChanged: if (active) root.sheetHeight = Math.max(80, startHeight - translation.y)
        }

        Row {
            id: header
            x: 16
            y: 24
            width: parent.width - 32
            spacing: 8
            StyledText {
                width: header.width - noneButton.width - applyButton.width - 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                style: Theme.text.titleLarge
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            TextButton {
                id: noneButton
                anchors.verticalCenter: parent.verticalCenter
                text: root.noneText
                onClicked: root.working = []
            }
            FilledButton {
                id: applyButton
                anchors.verticalCenter: parent.verticalCenter
                text: root.applyText
                onClicked: root.close()
            }
        }

        ListView {
            anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 8; bottom: parent.bottom }
            clip: true
            model: root.options
            delegate: T.CheckBox {
                id: box
                required property var modelData
                width: ListView.view.width
                implicitHeight: Math.max(48, label.implicitHeight + 16)
                checked: root.working.indexOf(modelData.value) >= 0
                text: modelData.label
                onToggled: root.toggle(modelData.value, checked)
                Accessible.name: modelData.label
                indicator: Rectangle {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    color: box.checked ? Theme.colors.onSurface : "transparent"
                    border.width: 2
                    border.color: Theme.colors.onSurface
                    Icon {
                        anchors.centerIn: parent
                        visible: box.checked
                        name: "check"
                        size: 16
                        color: Theme.colors.surface
                    }
                }
                contentItem: StyledText {
                    id: label
                    wrapMode: Text.Wrap
                    leftPadding: 52
                    rightPadding: 16
                    verticalAlignment: Text.AlignVCenter
                    text: box.text
                    style: Theme.text.bodyLarge
                }
                background: Rectangle { color: box.hovered ? Theme.colors.surfaceContainer : "transparent" }
            }
        }
    }
}
