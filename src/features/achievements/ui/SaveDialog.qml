import QtQuick
import QtQuick.Dialogs

// The system's save dialog for a certificate picture, in the folder and
// with the file it is given.
Item {
    id: root

    property string title
    property string acceptLabel
    signal chosen(url file)
    signal cancelled()

    /// Opens the dialog in `folder` with `file` suggested, both file URLs.
    /// False when it could not be shown.
    function choose(folder, file) {
        dialog.currentFolder = folder
        dialog.selectedFile = file
        dialog.open()
        return dialog.visible
    }

    FileDialog {
        id: dialog
        title: root.title
        // Qt's dialog labels its accept button "Open" in every mode.
        acceptLabel: root.acceptLabel
        fileMode: FileDialog.SaveFile
        nameFilters: ["PNG (*.png)"]
        defaultSuffix: "png"
        onAccepted: root.chosen(dialog.selectedFile)
        onRejected: root.cancelled()
    }
}
