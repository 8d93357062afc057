import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Exams
import Lumora.Design

// The sheet listing every subject with its figures. A tapped tile stores the
// choice first and closes the sheet with it as `result`; the close button,
// Escape, a press outside and "Alle Fragenpakete ansehen" close it without.
BottomSheet {
    id: sheet

    required property SubjectChoiceModel model
    /// The area id chosen in this opening; empty when closed without one.
    property string result
    property string pendingArea
    signal browseRequested()

    showDragHandle: false
    topMargin: 0
    topPadding: 20
    bottomPadding: 20
    leftPadding: 20
    rightPadding: 20
    onAboutToShow: {
        sheet.result = ""
        sheet.pendingArea = ""
    }

    Connections {
        target: sheet.model
        enabled: sheet.pendingArea.length > 0
        function onSelected(areaId) {
            if (areaId !== sheet.pendingArea)
                return
            sheet.pendingArea = ""
            sheet.result = areaId
            sheet.close()
        }
        function onSelectFailed(areaId) {
            if (areaId === sheet.pendingArea)
                sheet.pendingArea = ""
        }
    }

    contentItem: Flickable {
        id: scroller
        implicitHeight: body.implicitHeight
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            width: scroller.width
            spacing: 12

            Item {
                width: parent.width
                implicitHeight: Math.max(title.implicitHeight, closeButton.implicitHeight)
                StyledText {
                    id: title
                    objectName: "pickerTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - closeButton.width - 8
                    style: Theme.text.headlineSmall
                    wrapMode: Text.Wrap
                    text: sheet.model.pickerTitle
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                IconButton {
                    id: closeButton
                    objectName: "pickerClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "close"
                    toolTip: SubjectTexts.close
                    onClicked: sheet.close()
                }
            }
            StyledText {
                width: parent.width
                style: Theme.text.bodyMedium
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
                text: SubjectTexts.pickerHint
            }
            Item { width: 1; height: 4 }

            Repeater {
                model: sheet.model.subjects
                T.AbstractButton {
                    id: tile
                    required property var modelData
                    objectName: "pickerTile_" + modelData.areaId
                    width: body.width
                    implicitHeight: Math.max(68, lines.implicitHeight + 24)
                    enabled: sheet.pendingArea.length === 0
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.tileSpoken
                    Accessible.selected: modelData.chosen
                    onClicked: {
                        sheet.pendingArea = modelData.areaId
                        sheet.model.selectExam(modelData.areaId)
                    }

                    background: Rectangle {
                        color: tile.modelData.chosen ? Theme.colors.primaryContainer : Theme.colors.surface
                        border.width: 2
                        border.color: tile.modelData.chosen ? Theme.colors.primary : Theme.colors.onSurface
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 2
                            color: Theme.colors.onSurface
                            opacity: tile.down ? 0.12 : tile.hovered ? 0.05 : 0
                        }
                    }
                    contentItem: Item {
                        Accessible.ignored: true
                        Column {
                            id: lines
                            anchors.verticalCenter: parent.verticalCenter
                            x: 16
                            width: parent.width - 32 - marker.width - 12
                            spacing: 2
                            StyledText {
                                width: parent.width
                                style: Theme.text.titleMedium
                                size: 18
                                weight: Font.Bold
                                wrapMode: Text.Wrap
                                text: tile.modelData.label
                            }
                            StyledText {
                                width: parent.width
                                style: Theme.text.bodySmall
                                size: 13.5
                                color: Theme.colors.onSurfaceVariant
                                wrapMode: Text.Wrap
                                text: tile.modelData.line
                            }
                        }
                        Item {
                            id: marker
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: tile.modelData.chosen ? tag.implicitWidth : 22
                            height: tile.modelData.chosen ? tag.implicitHeight : 22
                            SelectedTag {
                                id: tag
                                visible: tile.modelData.chosen
                                filled: true
                            }
                            Icon {
                                visible: !tile.modelData.chosen
                                name: "chevron_right"
                                size: 22
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 4 }
            OutlinedButton {
                objectName: "pickerBrowse"
                width: parent.width
                text: SubjectTexts.browseAll
                trailingIconName: "arrow_forward"
                onClicked: {
                    sheet.close()
                    sheet.browseRequested()
                }
            }
        }
    }
}
