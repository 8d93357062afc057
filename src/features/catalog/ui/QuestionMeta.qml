import QtQuick
import Lumora.Theme
import Lumora.Design

// The pills that place a question in the catalog, wrapping 4 apart.
Flow {
    id: root

    /// The pills as the detail model gives them: {label, icon, tone}.
    property var pills: []

    spacing: 4

    Repeater {
        model: root.pills
        Pill {
            required property var modelData
            text: modelData.label
            icon: modelData.icon
            foreground: modelData.tone === "partial" ? Theme.feedback.partial
                        : modelData.tone === "info" ? Theme.feedback.info : Theme.colors.onSurfaceVariant
            background: modelData.tone === "partial" ? Theme.feedback.partialContainer
                        : modelData.tone === "info" ? Theme.feedback.infoContainer : Theme.colors.surfaceContainer
        }
    }
}
