import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One row of a settings form: a title, an optional subtitle and an optional
// control at its end (`trailing`). A row that opens a choice (`opensChoice`)
// shows the current `value` at its end before a chevron, over a thin line;
// its title steps back behind the value and the whole row is one button.
// A `pressable` row answers a click anywhere on it with `activated`.
Item {
    id: root

    property string title
    property string subtitle
    property string value
    property bool opensChoice: false
    property bool pressable: opensChoice
    /// What a screen reader hears for a row that opens a choice.
    property string accessibleName
    default property alias trailing: end.data
    signal activated()

    implicitHeight: Math.max(48, Math.max(texts.implicitHeight, valueText.visible ? valueText.implicitHeight : 0,
                                          end.childrenRect.height)
                                 + 2 * Theme.metrics.listTileMinVerticalPadding)

    Column {
        id: texts
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: root.opensChoice ? titleText.implicitWidth : Math.max(0, end.x - (end.width > 0 ? 12 : 0))
        spacing: 2
        StyledText {
            id: titleText
            width: parent.width
            text: root.title
            role: "bodyLarge"
            color: root.opensChoice ? Theme.colors.onSurfaceVariant : Theme.colors.onSurface
            wrapMode: root.opensChoice ? Text.NoWrap : Text.WordWrap
            Accessible.ignored: root.opensChoice
        }
        StyledText {
            width: parent.width
            visible: root.subtitle.length > 0
            text: root.subtitle
            role: "bodyMedium"
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.WordWrap
            Accessible.ignored: root.opensChoice
        }
    }
    StyledText {
        id: valueText
        visible: root.opensChoice
        anchors { left: texts.right; leftMargin: 16; right: end.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignRight
        text: root.value
        role: "titleMedium"
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    Item {
        id: end
        anchors { right: root.opensChoice ? chevron.left : parent.right; verticalCenter: parent.verticalCenter }
        width: childrenRect.width
        height: childrenRect.height
    }
    Icon {
        id: chevron
        visible: root.opensChoice
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
    }
    Rectangle {
        visible: root.opensChoice
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.outline
    }
    MouseArea {
        visible: root.pressable
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        // Other rows speak for themselves, as the control at their end does.
        Accessible.ignored: !root.opensChoice
        Accessible.role: Accessible.Button
        Accessible.name: root.accessibleName
        Accessible.onPressAction: root.activated()
        onClicked: root.activated()
    }
}
