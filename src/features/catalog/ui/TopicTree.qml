import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Catalog
import Lumora.Design

// The topic overview: per area a heading and a card per section that opens
// to its topics; a topic row filters the list to that topic.
ListView {
    id: root

    required property CatalogScreenModel screen

    clip: true
    topMargin: 8
    bottomMargin: 32
    spacing: 8
    model: root.screen.topicTree
    objectName: "catalog-tree"

    delegate: Column {
        id: area
        required property var modelData
        x: 16
        width: root.width - 32
        spacing: 8

        StyledText {
            wrapMode: Text.Wrap
            width: parent.width
            topPadding: 8
            text: area.modelData.heading
            style: Theme.text.titleMedium
            Accessible.role: Accessible.Heading
        }
        Repeater {
            model: area.modelData.sections
            AppCard {
                id: card
                required property var modelData
                readonly property bool expanded: root.screen.expansionRevision >= 0
                                                 && root.screen.isSectionExpanded(modelData.key)
                width: area.width
                padding: 0

                Column {
                    T.ItemDelegate {
                        id: header
                        width: parent.width
                        implicitHeight: headerTexts.implicitHeight + 24
                        Accessible.role: Accessible.Button
                        Accessible.name: card.modelData.title + ", " + card.modelData.subtitle
                        onClicked: root.screen.setSectionExpanded(card.modelData.key, !card.expanded)
                        background: Rectangle { color: header.hovered ? Theme.colors.surfaceContainerLow : "transparent" }
                        contentItem: Item {
                            Column {
                                id: headerTexts
                                x: 16
                                y: 12
                                width: parent.width - 64
                                spacing: 2
                                StyledText { wrapMode: Text.Wrap; width: parent.width; text: card.modelData.title; style: Theme.text.titleSmall }
                                StyledText {
                                    wrapMode: Text.Wrap
                                    width: parent.width
                                    text: card.modelData.subtitle
                                    style: Theme.text.bodySmall
                                    color: Theme.colors.onSurfaceVariant
                                }
                            }
                            Icon {
                                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                                name: card.expanded ? "expand_less" : "expand_more"
                                color: Theme.colors.onSurfaceVariant
                            }
                        }
                    }
                    Repeater {
                        model: card.expanded ? card.modelData.topics : []
                        T.ItemDelegate {
                            id: topicRow
                            required property var modelData
                            width: parent.width
                            implicitHeight: topicTexts.implicitHeight + 16
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData.label + ", " + modelData.line
                            onClicked: root.screen.openTopic(modelData.id)
                            background: Rectangle {
                                color: topicRow.hovered ? Theme.colors.surfaceContainerLow : "transparent"
                                Rectangle {
                                    anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 16 }
                                    height: 1
                                    color: Theme.colors.outlineVariant
                                }
                            }
                            contentItem: Item {
                                Column {
                                    id: topicTexts
                                    x: 16
                                    y: 8
                                    width: parent.width - 64
                                    StyledText { wrapMode: Text.Wrap; width: parent.width; text: topicRow.modelData.label; style: Theme.text.bodyMedium }
                                    StyledText {
                                        wrapMode: Text.Wrap
                                        width: parent.width
                                        text: topicRow.modelData.line
                                        style: Theme.text.bodySmall
                                        color: Theme.colors.onSurfaceVariant
                                    }
                                }
                                Icon {
                                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                                    name: "chevron_right"
                                    size: 20
                                    color: Theme.colors.onSurfaceVariant
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
