import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Design

// Sets one child in the serif question typography: components inside read
// the serif scale through `Typography.text`, and controls inherit the
// serif family of its bodyMedium as their font.
T.Control {
    id: root

    default property alias content: root.contentItem

    Typography.serif: true
    font.family: Theme.questionText.bodyMedium.family
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
}
