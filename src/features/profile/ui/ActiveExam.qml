import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Profile

// The chosen subject's readiness: its name, the three-part bar with its
// legend and, for a subject of several sections, one bar per section.
Column {
    id: root

    /// ProfileViewModel.activeExam.
    property var exam: ({})

    spacing: 10
    topPadding: 14
    bottomPadding: 16

    Item {
        width: root.width
        height: Math.max(label.height, tag.height)
        StyledText {
            id: label
            width: parent.width - tag.implicitWidth - 12
            role: "titleLarge"
            wrapMode: Text.Wrap
            text: root.exam.label ?? ""
        }
        StyledText {
            id: tag
            anchors.right: parent.right
            anchors.baseline: label.baseline
            role: "bodyMedium"
            color: Theme.colors.onSurfaceVariant
            text: root.exam.tag ?? ""
        }
    }
    ExamReadinessBar {
        objectName: "readinessBar"
        width: root.width
        secure: root.exam.secure ?? 0
        working: root.exam.working ?? 0
        total: root.exam.total ?? 0
        spoken: root.exam.spoken ?? ""
    }
    Flow {
        width: root.width
        spacing: 16
        Accessible.ignored: true
        Repeater {
            model: root.exam.legend ?? []
            LegendEntry {
                required property var modelData
                kind: modelData.kind
                text: modelData.text
            }
        }
    }
    Repeater {
        model: root.exam.sections ?? []
        Column {
            id: sectionItem
            required property var modelData
            objectName: "readinessSection"
            width: root.width
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.spoken
            Item {
                width: parent.width
                height: Math.max(sectionLabel.height, sectionValue.height)
                StyledText {
                    id: sectionLabel
                    width: parent.width - sectionValue.implicitWidth - 12
                    role: "bodyMedium"
                    wrapMode: Text.Wrap
                    text: sectionItem.modelData.label
                    Accessible.ignored: true
                }
                StyledText {
                    id: sectionValue
                    anchors.right: parent.right
                    anchors.baseline: sectionLabel.baseline
                    role: "labelLarge"
                    text: sectionItem.modelData.value
                    Accessible.ignored: true
                }
            }
            ProgressBar {
                width: parent.width
                height: 6
                from: 0
                to: 1
                value: sectionItem.modelData.fraction
                Accessible.ignored: true
            }
        }
    }
    Rectangle {
        width: root.width
        height: 1
        color: Theme.colors.outline
    }
}
