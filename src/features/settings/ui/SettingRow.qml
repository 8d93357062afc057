import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls

// A list row without inner padding: title, optional subtitle and an
// optional control at its end (`trailing`).
Item {
    id: row
    property string title
    property string subtitle
    default property alias trailing: end.data

    implicitHeight: Math.max(texts.implicitHeight, end.childrenRect.height) + 2 * Theme.metrics.listTileMinVerticalPadding

    ColumnLayout {
        id: texts
        anchors { left: parent.left; right: end.left; rightMargin: end.width > 0 ? 12 : 0; verticalCenter: parent.verticalCenter }
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: row.title
            style: Theme.text.bodyLarge
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            visible: row.subtitle.length > 0
            text: row.subtitle
            style: Theme.text.bodyMedium
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.WordWrap
        }
    }
    Item {
        id: end
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: childrenRect.width
        height: childrenRect.height
    }
}
