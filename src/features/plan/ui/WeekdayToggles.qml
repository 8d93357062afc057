import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Design

// Seven square day tiles that wrap; a selected day is filled, an unselected
// one struck through. Each tile is a button named after its weekday.
Flow {
    id: root

    /// StudyPlanModel.weekdays.
    property var days: []
    property int tile: 48
    signal toggled(int day)

    spacing: 6

    Repeater {
        model: root.days
        T.AbstractButton {
            id: toggle
            required property var modelData
            objectName: "weekday_" + modelData.day
            width: root.tile
            height: root.tile
            checkable: false
            focusPolicy: Qt.StrongFocus
            onClicked: root.toggled(modelData.day)

            Accessible.role: Accessible.CheckBox
            Accessible.name: modelData.name
            Accessible.checkable: true
            Accessible.checked: modelData.selected
            Accessible.onPressAction: root.toggled(modelData.day)

            background: Rectangle {
                color: toggle.modelData.selected ? Theme.colors.onSurface : Theme.colors.surface
                border.width: 2
                border.color: toggle.modelData.selected ? Theme.colors.onSurface : Theme.colors.outline
            }
            contentItem: StyledText {
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                style: Theme.text.titleMedium
                weight: Font.Bold
                font.strikeout: !toggle.modelData.selected
                color: toggle.modelData.selected ? Theme.colors.surface : Theme.colors.onSurfaceVariant
                text: toggle.modelData.label
                Accessible.ignored: true
            }
        }
    }
}
