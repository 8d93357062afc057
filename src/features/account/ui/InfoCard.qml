import QtQuick
import QtQuick.Layouts
import Lumora.Design

// A card whose children stack in a column with even gaps.
AppCard {
    id: card
    default property alias items: inner.data
    Layout.fillWidth: true
    contentItem: ColumnLayout {
        id: inner
        spacing: 8
    }
}
