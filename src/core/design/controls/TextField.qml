import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import "Style.js" as Style

// A single-line field on the surface with the 2-pixel border (3 pixels in
// primary while focused), a label that floats above the text once there is
// any, optional prefix and suffix texts and a hint line below that may wrap
// to two lines. Return or Enter emits `accepted`.
FocusScope {
    id: root

    property alias text: input.text
    property string label
    property alias placeholderText: placeholder.text
    property string prefixText
    property string suffixText
    property string helperText
    property string errorText
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property alias cursorPosition: input.cursorPosition
    property textStyle style: Theme.text.bodyLarge
    readonly property alias input: input
    readonly property bool floating: input.activeFocus || input.text.length > 0
        || prefixText.length > 0 || input.preeditText.length > 0
    readonly property bool hasError: errorText.length > 0

    signal accepted()
    signal textEdited()

    function selectAll() { input.selectAll() }
    function clear() { input.clear() }

    implicitWidth: 280
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    Accessible.role: Accessible.EditableText
    Accessible.name: label.length > 0 ? label : placeholder.text
    Accessible.description: hasError ? errorText : helperText

    Column {
        id: column
        width: parent.width
        spacing: 4

        Rectangle {
            id: box
            readonly property real padH: Theme.metrics.textFieldPaddingHorizontal
            readonly property real padV: Theme.metrics.textFieldPaddingVertical
            readonly property real labelSpace: root.label.length > 0 ? floatLabel.height : 0

            width: parent.width
            implicitHeight: Math.max(Theme.metrics.buttonMinHeight,
                                     padV * 2 + labelSpace + input.implicitHeight)
            color: root.enabled ? Theme.components.textFieldFill
                : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContainerOpacity / 3)
            radius: Theme.metrics.cornerRadius
            border.width: input.activeFocus ? Theme.metrics.focusedOutlineWidth : Theme.metrics.borderWidth
            border.color: root.hasError ? Theme.colors.error
                : input.activeFocus ? Theme.components.focusedOutline
                : root.enabled ? Theme.components.border
                : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)

            Label {
                id: floatLabel
                visible: root.label.length > 0
                x: box.padH
                y: root.floating ? box.padV / 2 : (box.height - height) / 2
                text: root.label
                style: root.floating ? Theme.text.bodySmall : root.style
                color: root.hasError ? Theme.colors.error
                    : input.activeFocus ? Theme.colors.primary : Theme.colors.onSurfaceVariant
                width: box.width - 2 * box.padH
                elide: Text.ElideRight
            }

            Row {
                id: inputRow
                x: box.padH
                width: box.width - 2 * box.padH
                anchors.bottom: parent.bottom
                anchors.bottomMargin: root.label.length > 0 ? box.padV / 2 + 2 : (box.height - height) / 2
                spacing: 4
                visible: root.floating || root.label.length === 0

                Label {
                    id: prefix
                    visible: root.prefixText.length > 0
                    text: root.prefixText
                    style: root.style
                    color: Theme.colors.onSurfaceVariant
                    anchors.verticalCenter: parent.verticalCenter
                }
                T.TextField {
                    id: input
                    focus: true
                    width: inputRow.width - (prefix.visible ? prefix.width + 4 : 0)
                           - (suffix.visible ? suffix.width + 4 : 0)
                    padding: 0
                    implicitHeight: Math.max(contentHeight, placeholder.implicitHeight)
                    enabled: root.enabled
                    color: root.enabled ? Theme.colors.onSurface
                        : Style.alpha(Theme.colors.onSurface, Theme.metrics.disabledContentOpacity)
                    selectionColor: Theme.colors.primaryContainer
                    selectedTextColor: Theme.colors.onPrimaryContainer
                    placeholderTextColor: Theme.colors.onSurfaceVariant
                    font: Style.font(root.style, Theme.textScale)
                    verticalAlignment: TextInput.AlignVCenter
                    selectByMouse: true
                    onAccepted: root.accepted()
                    onTextEdited: root.textEdited()
                    Accessible.ignored: true

                    Label {
                        id: placeholder
                        anchors.fill: parent
                        visible: input.text.length === 0 && input.preeditText.length === 0 && text.length > 0
                        style: root.style
                        color: Theme.colors.onSurfaceVariant
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
                Label {
                    id: suffix
                    visible: root.suffixText.length > 0
                    text: root.suffixText
                    style: root.style
                    color: Theme.colors.onSurfaceVariant
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Label {
            visible: text.length > 0
            x: Theme.metrics.textFieldPaddingHorizontal
            width: parent.width - 2 * Theme.metrics.textFieldPaddingHorizontal
            text: root.hasError ? root.errorText : root.helperText
            style: Theme.text.bodySmall
            color: root.hasError ? Theme.colors.error : Theme.colors.onSurfaceVariant
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !input.activeFocus
        cursorShape: Qt.IBeamCursor
        onPressed: (mouse) => { input.forceActiveFocus(); mouse.accepted = false }
    }
}
