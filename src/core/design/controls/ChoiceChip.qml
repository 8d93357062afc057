import QtQuick

// A chip that picks one value out of a row; pressing the selected chip
// again keeps it.
ChipBase {
    Accessible.role: Accessible.RadioButton
}
