import QtQuick
import Lumora.Theme
import Lumora.Controls

// A multi-line field on the surface with the 2-pixel border: between
// `minimumLines` and `maximumLines` lines tall, scrolling beyond them, with
// a hint while it is empty. A press anywhere in the box, not only on a line
// of text, focuses the field and puts the cursor at that point.
// `maximumLength` cuts every insertion to what still fits before the text
// is laid out (see TextEditLimit), so the field refuses further input at
// the limit and a pasted book costs no more than a pasted line.
FocusScope {
    id: root

    property alias text: edit.text
    property alias placeholderText: placeholder.text
    /// 0 or less: no limit.
    property alias maximumLength: limit.maximumLength
    property int minimumLines: 2
    property int maximumLines: 5
    property alias readOnly: edit.readOnly
    property alias cursorPosition: edit.cursorPosition
    property alias inputMethodHints: edit.inputMethodHints
    readonly property alias length: edit.length
    readonly property alias input: edit

    readonly property real lineHeight: edit.font.pixelSize * 1.4
    readonly property real padding: 12

    implicitWidth: 280
    implicitHeight: Math.min(Math.max(edit.contentHeight, minimumLines * lineHeight), maximumLines * lineHeight)
                    + 2 * padding
    activeFocusOnTab: true

    Accessible.role: Accessible.EditableText
    Accessible.description: placeholder.text

    Rectangle {
        id: box
        anchors.fill: parent
        color: Theme.components.textFieldFill
        border.width: 2
        border.color: edit.activeFocus ? Theme.components.focusedOutline : Theme.colors.onSurface

        // The padding around the text: a press there lands here, as the
        // text itself fills the rest of the box.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onPressed: mouse => {
                const at = mapToItem(edit, mouse.x, mouse.y)
                edit.forceActiveFocus(Qt.MouseFocusReason)
                edit.cursorPosition = edit.positionAt(Math.max(0, Math.min(at.x, edit.width)),
                                                      Math.max(0, Math.min(at.y, edit.height)))
            }
        }

        Flickable {
            id: flick
            anchors { fill: parent; margins: root.padding }
            contentHeight: edit.contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: edit
                focus: true
                width: flick.width
                // At least as tall as the box's inside, so that a press
                // below the last line still reaches the text.
                height: Math.max(contentHeight, flick.height)
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
                color: Theme.colors.onSurface
                selectionColor: Theme.feedback.highlight
                font.family: Theme.text.bodyLarge.family
                font.pixelSize: Theme.text.bodyLarge.pixelSize * Theme.textScale
                Accessible.ignored: true
                // Text set from code bypasses the limit; it must not stay longer.
                onTextChanged: {
                    if (limit.maximumLength > 0 && length > limit.maximumLength) {
                        const cursor = Math.min(cursorPosition, limit.maximumLength)
                        text = text.substring(0, limit.maximumLength)
                        cursorPosition = cursor
                    }
                }
                onCursorRectangleChanged: {
                    if (cursorRectangle.y < flick.contentY)
                        flick.contentY = cursorRectangle.y
                    else if (cursorRectangle.y + cursorRectangle.height > flick.contentY + flick.height)
                        flick.contentY = cursorRectangle.y + cursorRectangle.height - flick.height
                }

                TextEditLimit {
                    id: limit
                    target: edit
                }
            }
            Text {
                id: placeholder
                width: flick.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                visible: edit.length === 0 && edit.preeditText.length === 0
                font: edit.font
                color: Theme.colors.onSurfaceVariant
                Accessible.ignored: true
            }
        }
    }
}
