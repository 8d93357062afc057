import QtQuick
import Lumora.Theme
import Lumora.Catalog
import Lumora.Controls

// The browser's filter row: favourites, the five multi-choice filters and
// "Filter zurücksetzen" or "Alle Fragen"; scrolls sideways when narrow.
Item {
    id: root

    required property CatalogScreenModel screen

    implicitHeight: 56 + 16

    ChipRow {
        objectName: "filterRow"
        anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 8; bottomMargin: 8 }

        FilterChip {
            anchors.verticalCenter: parent.verticalCenter
            text: root.screen.labels.favorites
            iconName: root.screen.favoritesOnly ? "star" : "star_border"
            showCheckmark: false
            selected: root.screen.favoritesOnly
            onClicked: root.screen.setFavoritesOnly(!root.screen.favoritesOnly)
        }
        Repeater {
            model: root.screen.filterChips
            DropDownChip {
                required property var modelData
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                selected: modelData.selected
                dropDown: true
                onClicked: {
                    sheet.filterKey = modelData.key
                    sheet.openWith(root.screen.filterSheet(modelData.key))
                }
            }
        }
        TextButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.screen.filterBarAction.length > 0
            iconName: root.screen.filterBarAction === "reset" ? "filter_alt_off" : ""
            text: root.screen.filterBarAction === "reset" ? root.screen.labels.resetFilters
                                                         : root.screen.labels.allQuestions
            onClicked: root.screen.filterBarAction === "reset" ? root.screen.resetFilters()
                                                              : root.screen.showAllQuestions()
        }
    }

    FilterSheet {
        id: sheet
        property string filterKey
        noneText: root.screen.labels.sheetNone
        applyText: root.screen.labels.sheetApply
        onClosedWith: values => root.screen.applyFilter(filterKey, values)
    }
}
