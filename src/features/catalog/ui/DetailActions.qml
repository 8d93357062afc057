import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Catalog

// The favourite star and "Inhalt melden", for the app bar or the body.
Row {
    id: root

    required property QuestionDetailModel detail

    spacing: 4

    component IconAction: T.ToolButton {
        id: button
        property string iconName
        property color iconColor: Theme.colors.onSurface
        property string tip
        implicitWidth: 44
        implicitHeight: 44
        Accessible.name: tip
        contentItem: Item {
            Icon { anchors.centerIn: parent; name: button.iconName; color: button.iconColor }
        }
        background: Rectangle { color: button.hovered || button.down ? Theme.colors.surfaceContainerHigh : "transparent" }
        T.ToolTip {
            visible: button.hovered && button.tip.length > 0
            delay: 600
            text: button.tip
            y: button.height + 4
            contentItem: StyledLabel { text: button.tip; style: Theme.text.bodySmall; color: Theme.components.snackBarText; wrapMode: Text.NoWrap }
            background: Rectangle { color: Theme.components.snackBarBackground }
            padding: 6
        }
    }

    IconAction {
        objectName: "favoriteAction"
        iconName: root.detail.favorite ? "star" : "star_border"
        iconColor: root.detail.favorite ? "#E2A93B" : Theme.colors.onSurface
        tip: root.detail.favoriteTooltip
        onClicked: root.detail.toggleFavorite()
    }
    IconAction {
        objectName: "reportAction"
        iconName: "outlined_flag"
        tip: root.detail.labels.report
        onClicked: root.detail.report()
    }
}
