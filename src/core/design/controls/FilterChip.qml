import QtQuick

// A chip that switches one of several independent filters on or off.
ChipBase {
    Accessible.role: Accessible.CheckBox
}
