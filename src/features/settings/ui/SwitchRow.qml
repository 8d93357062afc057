import QtQuick
import Lumora.Theme
import Lumora.Controls
import Lumora.Design

// A row with a switch at its end; the whole row toggles it.
SettingRow {
    id: row
    property bool checked: false
    signal toggled(bool on)

    Accessible.role: Accessible.CheckBox
    Accessible.name: row.title
    Accessible.description: row.subtitle
    Accessible.checkable: true
    Accessible.checked: row.checked

    pressable: true
    onActivated: row.toggled(!row.checked)

    Switch {
        checked: row.checked
        padding: 0
        Accessible.name: row.title
        // The setting decides what the switch shows, also after a refused change.
        onToggled: {
            const wanted = checked
            checked = Qt.binding(() => row.checked)
            row.toggled(wanted)
        }
    }
}
