import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// One instance of the Instanzenzug by its status: a filled card for a done
// instance, the red card with stages and "Weiterlernen" for the current
// one, a dashed muted frame for a locked one. The labelled block is one
// accessibility node.
Item {
    id: root

    /// One of InstanzenzugModel.cards.
    property var card: ({})
    property string continueLabel
    signal continueRequested()

    readonly property string status: card.status ?? "locked"
    readonly property bool done: status === "done"
    readonly property bool current: status === "current"
    readonly property color textColor: done ? Theme.colors.surface
                                     : current ? Theme.components.instanzCurrentForeground
                                     : Theme.colors.onSurfaceVariant
    readonly property var sectionLook: DesignLabels.sectionLabelStyle(Typography.text, Theme.colors)

    implicitHeight: column.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        visible: !dashes.visible
        color: root.done ? Theme.colors.onSurface : Theme.components.instanzCurrent
    }
    DashedFrame {
        id: dashes
        anchors.fill: parent
        visible: !root.done && !root.current
        color: Theme.colors.onSurfaceVariant
        Item {}
    }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        Item {
            objectName: "instanzBlock_" + (root.card.numeral ?? "")
            width: parent.width
            implicitHeight: Math.max(44, texts.implicitHeight, right.implicitHeight)
            Accessible.role: Accessible.StaticText
            Accessible.name: root.card.spoken ?? ""

            InstanzNumeral {
                id: numeral
                y: (parent.height - height) / 2
                numeral: root.card.numeral ?? ""
                numeralColor: root.done ? Theme.colors.surface
                            : root.current ? Theme.components.instanzCurrent : Theme.colors.onSurfaceVariant
                fillColor: root.current ? Theme.components.instanzCurrentForeground : "transparent"
                ringColor: root.done ? Theme.colors.surface : root.current ? "transparent" : Theme.colors.onSurfaceVariant
            }
            Column {
                id: texts
                anchors.verticalCenter: parent.verticalCenter
                x: numeral.width + 14
                width: parent.width - x - right.width - 8
                spacing: 2
                Accessible.ignored: true
                StyledText {
                    visible: root.current
                    style: root.sectionLook.style
                    color: root.textColor
                    text: "DU BIST HIER"
                }
                StyledText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    style: root.current ? Theme.text.headlineSmall : Theme.text.titleLarge
                    size: root.current ? style.pixelSize : 19
                    lineFactor: root.current ? 1.1 : style.height
                    weight: Font.Bold
                    color: root.textColor
                    text: root.card.label ?? ""
                }
                StyledText {
                    visible: !root.current
                    width: parent.width
                    wrapMode: Text.Wrap
                    style: Theme.text.bodyMedium
                    color: root.textColor
                    text: root.card.line ?? ""
                }
            }
            Item {
                id: right
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                implicitWidth: root.current ? figures.implicitWidth : 26
                implicitHeight: root.current ? figures.implicitHeight : 26
                width: implicitWidth
                height: implicitHeight
                Accessible.ignored: true
                Row {
                    id: figures
                    visible: root.current
                    StyledText {
                        style: Theme.text.titleLarge
                        size: 22
                        weight: Font.Bold
                        color: root.textColor
                        text: root.card.progress ?? ""
                    }
                    StyledText {
                        anchors.bottom: parent.bottom
                        style: Theme.text.titleLarge
                        size: 15
                        weight: 600
                        color: root.textColor
                        text: root.card.ofSpan ?? ""
                    }
                }
                Icon {
                    anchors.centerIn: parent
                    visible: !root.current
                    name: root.done ? "check" : "lock"
                    size: root.done ? 26 : 22
                    color: root.textColor
                }
            }
        }

        StageSegments {
            visible: root.current
            width: parent.width
            fills: root.card.fills ?? []
            fillColor: Theme.components.instanzCurrentForeground
            trackColor: Theme.components.instanzCurrentTrack
            barHeight: 12
        }
        StyledText {
            visible: root.current
            width: parent.width
            wrapMode: Text.Wrap
            style: Theme.text.bodyMedium
            lineFactor: 1.3
            color: root.textColor
            text: root.card.detail ?? ""
            Accessible.ignored: true
        }
        FilledButton {
            objectName: "continueButton"
            visible: root.current
            width: parent.width
            containerColor: Theme.components.instanzCurrentForeground
            contentColor: Theme.components.instanzButtonForeground
            text: root.continueLabel
            trailingIconName: "arrow_forward"
            onClicked: root.continueRequested()
        }
    }
}
