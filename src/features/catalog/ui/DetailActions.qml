import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Catalog

// The favourite star and "Inhalt melden", for the app bar or the body.
Row {
    id: root

    required property QuestionDetailModel detail

    spacing: 4

    IconButton {
        objectName: "favoriteAction"
        iconName: root.detail.favorite ? "star" : "star_border"
        color: root.detail.favorite ? "#E2A93B" : Theme.colors.onSurface
        toolTip: root.detail.favoriteTooltip
        onClicked: root.detail.toggleFavorite()
    }
    IconButton {
        objectName: "reportAction"
        visible: root.detail.canReport
        iconName: "outlined_flag"
        toolTip: root.detail.labels.report
        onClicked: root.detail.report()
    }
}
