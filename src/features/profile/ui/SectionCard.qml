import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One section of the subject: its title, how far it is, and on a tap the
// lines of its topics.
Rectangle {
    id: root

    /// One of StatsViewModel.sections.
    property var section: ({})
    property bool expanded: false

    implicitHeight: body.implicitHeight + 4
    color: Theme.colors.surface
    border.width: 2
    border.color: Theme.colors.onSurface

    Column {
        id: body
        x: 2
        y: 2
        width: root.width - 4

        T.AbstractButton {
            id: head
            objectName: "sectionToggle"
            width: body.width
            implicitHeight: headColumn.implicitHeight + 24
            Accessible.role: Accessible.Button
            Accessible.name: root.section.spoken ?? ""
            Accessible.checkable: true
            Accessible.checked: root.expanded
            onClicked: root.expanded = !root.expanded

            background: Item {
                Rectangle {
                    anchors.fill: parent
                    color: Theme.colors.onSurface
                    opacity: head.down ? 0.12 : head.hovered ? 0.05 : 0
                }
                FocusOutline { shown: head.visualFocus }
            }
            contentItem: Item {
                Column {
                    id: headColumn
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    width: parent.width - 16 - 48
                    spacing: 6
                    StyledText {
                        width: parent.width
                        role: "titleMedium"
                        wrapMode: Text.Wrap
                        text: root.section.title ?? ""
                        Accessible.ignored: true
                    }
                    Rectangle {
                        width: parent.width
                        height: 8
                        radius: 4
                        color: Theme.components.progressTrack
                        Rectangle {
                            width: parent.width * (root.section.fraction ?? 0)
                            height: parent.height
                            radius: 4
                            color: Theme.components.progress
                        }
                    }
                    StyledText {
                        width: parent.width
                        role: "bodySmall"
                        color: Theme.colors.onSurfaceVariant
                        wrapMode: Text.Wrap
                        text: root.section.line ?? ""
                        Accessible.ignored: true
                    }
                }
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.expanded ? "expand_less" : "expand_more"
                    color: Theme.colors.onSurfaceVariant
                }
            }
        }
        Column {
            objectName: "sectionTopics"
            visible: root.expanded
            width: body.width
            bottomPadding: 8
            Repeater {
                model: root.expanded ? (root.section.topics ?? []) : []
                Column {
                    id: topic
                    required property var modelData
                    x: 16
                    width: body.width - 32
                    topPadding: 6
                    bottomPadding: 6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.label + ", " + modelData.line
                    StyledText {
                        width: parent.width
                        role: "bodyMedium"
                        wrapMode: Text.Wrap
                        text: topic.modelData.label
                        Accessible.ignored: true
                    }
                    StyledText {
                        width: parent.width
                        role: "bodySmall"
                        color: Theme.colors.onSurfaceVariant
                        wrapMode: Text.Wrap
                        text: topic.modelData.line
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
