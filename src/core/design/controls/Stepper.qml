import QtQuick
import Lumora.Theme

// A value between a minus and a plus step button, the value in a box ruled
// above and below. The owner works out the value and which steps exist; the
// buttons only report `decreaseClicked` and `increaseClicked`.
Row {
    id: root

    property string valueText
    property string accessibleName
    property bool canDecrease: true
    property bool canIncrease: true
    property string decreaseText
    property string increaseText
    property real valueWidth: 72

    signal decreaseClicked()
    signal increaseClicked()

    spacing: 0

    IconButton {
        iconName: "remove"
        bordered: true
        toolTip: root.decreaseText
        enabled: root.canDecrease && root.enabled
        disabledColor: Theme.colors.outline
        onClicked: root.decreaseClicked()
    }
    Item {
        width: Math.max(root.valueWidth, value.implicitWidth + 16)
        height: Theme.metrics.iconButtonMinSize
        Accessible.role: Accessible.StaticText
        Accessible.name: root.accessibleName.length > 0 ? root.accessibleName : root.valueText

        Rectangle {
            width: parent.width
            height: Theme.metrics.borderWidth
            color: Theme.components.border
        }
        Label {
            id: value
            anchors.centerIn: parent
            text: root.valueText
            style: Theme.text.titleMedium
            Accessible.ignored: true
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.metrics.borderWidth
            color: Theme.components.border
        }
    }
    IconButton {
        iconName: "add"
        bordered: true
        toolTip: root.increaseText
        enabled: root.canIncrease && root.enabled
        disabledColor: Theme.colors.outline
        onClicked: root.increaseClicked()
    }
}
