import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.RoundSetup
import Lumora.Design

// The choice of a training round's topics: tabs per section, a search over
// all of them, a box per topic and the footer that takes the choice over.
Rectangle {
    id: root

    required property TopicPickerModel picker
    signal accepted(var ids)
    signal dismissed()

    color: Theme.pageBackground

    Connections {
        target: root.picker
        function onAccepted(ids) { root.accepted(ids) }
        function onDismissed() { root.dismissed() }
    }

    PageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.picker.labels.title
        leading: "close"
        leadingToolTip: root.picker.labels.close
        onLeadingClicked: root.picker.dismiss()
        TextButton {
            objectName: "resetButton"
            text: root.picker.labels.reset
            enabled: root.picker.canReset
            onClicked: root.picker.reset()
        }
    }

    Column {
        id: top
        anchors { top: header.bottom; topMargin: 12 }
        x: Math.max(16, (root.width - width) / 2)
        width: Math.min(720, root.width - 32)
        spacing: 12

        TextField {
            id: search
            objectName: "topicSearch"
            width: top.width
            label: root.picker.labels.searchLabel
            placeholderText: root.picker.labels.searchHint
            prefixText: ""
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: root.picker.searchText = text
        }

        Rectangle {
            visible: root.picker.showTabs
            width: top.width
            height: tabRow.height + 4
            color: "transparent"
            border.width: 2
            border.color: Theme.colors.onSurface
            Row {
                id: tabRow
                x: 2
                y: 2
                width: parent.width - 4
                readonly property int count: Math.max(1, root.picker.tabs.length)
                readonly property real tallest: {
                    let h = 0
                    for (let i = 0; i < tabRepeater.count; ++i)
                        h = Math.max(h, tabRepeater.itemAt(i) ? tabRepeater.itemAt(i).contentHeight : 0)
                    return h
                }
                height: tallest
                Repeater {
                    id: tabRepeater
                    model: root.picker.tabs
                    Rectangle {
                        id: tab
                        required property var modelData
                        required property int index
                        readonly property real contentHeight: tabTexts.implicitHeight + 16
                        width: (tabRow.width - (tabRow.count - 1) * 2) / tabRow.count + (index > 0 ? 2 : 0)
                        height: tabRow.height
                        color: modelData.current ? Theme.colors.onSurface : Theme.colors.surface
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData.accessible
                        Accessible.selected: modelData.current
                        Accessible.onPressAction: root.picker.tabIndex = modelData.index
                        Rectangle {
                            visible: tab.index > 0
                            width: 2
                            height: parent.height
                            color: Theme.colors.onSurface
                        }
                        Column {
                            id: tabTexts
                            x: tab.index > 0 ? 2 : 0
                            width: parent.width - x
                            anchors.verticalCenter: parent.verticalCenter
                            StyledText {
                                wrapMode: Text.Wrap
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tab.modelData.title
                                style: Theme.text.titleMedium
                                color: tab.modelData.current ? Theme.colors.surface : Theme.colors.onSurface
                                Accessible.ignored: true
                            }
                            StyledText {
                                wrapMode: Text.Wrap
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tab.modelData.subLine
                                style: Theme.text.bodySmall
                                color: tab.modelData.current ? Theme.colors.surface : Theme.colors.onSurfaceVariant
                                opacity: tab.modelData.current ? 0.85 : 1
                                Accessible.ignored: true
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.picker.tabIndex = tab.modelData.index
                        }
                    }
                }
            }
        }
    }

    Flickable {
        id: list
        objectName: "topicList"
        anchors { left: parent.left; right: parent.right; top: top.bottom; topMargin: 8; bottom: footer.top }
        contentWidth: width
        contentHeight: listColumn.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: listColumn
            x: Math.max(16, (list.width - width) / 2)
            width: Math.min(720, list.width - 32)

            Item {
                visible: root.picker.section.visible || false
                width: listColumn.width
                height: Math.max(sectionTexts.implicitHeight, allButton.implicitHeight) + 16
                Column {
                    id: sectionTexts
                    anchors { left: parent.left; right: allButton.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    StyledText { wrapMode: Text.Wrap; width: parent.width; text: root.picker.section.label || ""; style: Theme.text.titleMedium }
                    StyledText {
                        wrapMode: Text.Wrap
                        width: parent.width
                        text: root.picker.section.subLine || ""
                        style: Theme.text.bodySmall
                        color: Theme.colors.onSurfaceVariant
                    }
                }
                OutlinedButton {
                    id: allButton
                    objectName: "allButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: root.picker.section.button || ""
                    onClicked: root.picker.toggleAll()
                }
            }

            Repeater {
                model: root.picker.topics
                TopicRow {
                    required property var modelData
                    width: listColumn.width
                    topic: modelData
                    onToggled: checked => root.picker.toggle(modelData.id, checked)
                }
            }

            Repeater {
                model: root.picker.groups
                Column {
                    id: group
                    required property var modelData
                    width: listColumn.width
                    Text {
                        visible: group.modelData.showHeader
                        topPadding: 12
                        bottomPadding: 4
                        text: group.modelData.header
                        textFormat: Text.PlainText
                        font.family: Theme.text.labelMedium.family
                        font.pixelSize: Theme.text.labelMedium.pixelSize * Theme.textScale
                        font.weight: Font.Bold
                        font.letterSpacing: 1.6
                        color: Theme.colors.onSurfaceVariant
                    }
                    Repeater {
                        model: group.modelData.topics
                        TopicRow {
                            required property var modelData
                            width: group.width
                            topic: modelData
                            onToggled: checked => root.picker.toggle(modelData.id, checked)
                        }
                    }
                }
            }

            StyledText {
                wrapMode: Text.Wrap
                visible: root.picker.noHit
                width: listColumn.width
                topPadding: 24
                text: root.picker.labels.noHit
                style: Theme.text.bodyLarge
                color: Theme.colors.onSurfaceVariant
            }
        }
    }

    component TopicRow: Item {
        id: topicRow
        property var topic: ({})
        signal toggled(bool checked)
        implicitHeight: Math.max(48, topicLabel.implicitHeight + 16)
        CheckBox {
            id: box
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            checked: topicRow.topic.selected || false
            Accessible.name: topicRow.topic.label || ""
            onToggled: topicRow.toggled(checked)
        }
        Text {
            id: topicLabel
            anchors { left: box.right; leftMargin: 8; right: count.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: topicRow.topic.label || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.colors.onSurface
            font.family: Theme.text.bodyLarge.family
            font.pixelSize: Theme.text.bodyLarge.pixelSize * Theme.textScale
            font.weight: topicRow.topic.selected ? Font.Bold : Theme.text.bodyLarge.weight
            Accessible.ignored: true
        }
        StyledText {
            id: count
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: topicRow.topic.count || ""
            style: Theme.text.bodyMedium
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.NoWrap
        }
        MouseArea {
            anchors { left: box.right; right: parent.right; top: parent.top; bottom: parent.bottom }
            cursorShape: Qt.PointingHandCursor
            onClicked: topicRow.toggled(!box.checked)
        }
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: footerRow.implicitHeight + 24 + 2
        color: Theme.pageBackground
        Rectangle { width: parent.width; height: 2; color: Theme.colors.onSurface }
        Item {
            id: footerRow
            x: Math.max(16, (root.width - width) / 2)
            y: 14
            width: Math.min(720, root.width - 32)
            implicitHeight: Math.max(summary.implicitHeight, acceptButton.implicitHeight)
            Row {
                id: summary
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: root.picker.summary + " " + root.picker.summaryCaption
                StyledText {
                    objectName: "topicSummary"
                    text: root.picker.summary
                    style: Theme.text.titleLarge
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }
                StyledText {
                    anchors.baseline: parent.children[0].baseline
                    text: root.picker.summaryCaption
                    style: Theme.text.bodySmall
                    color: Theme.colors.onSurfaceVariant
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }
            }
            FilledButton {
                id: acceptButton
                objectName: "acceptButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: root.picker.labels.accept
                onClicked: root.picker.accept()
            }
        }
    }
}
