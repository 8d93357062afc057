import QtQuick

// A chip for an entry the user can take out: its close button emits
// `removeClicked`, with `removeText` as tool tip and name.
ChipBase {
    removable: true
    showCheckmark: false
    Accessible.role: Accessible.Button
    Accessible.checkable: false
}
