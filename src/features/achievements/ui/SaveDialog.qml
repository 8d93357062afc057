import QtQuick
import QtQuick.Dialogs

// The system's save dialog for a certificate picture, in the folder and
// with the file name it is given.
Item {
    id: root

    property string title
    signal chosen(string path)
    signal cancelled()

    function choose(folder, fileName) {
        dialog.currentFolder = "file://" + folder
        dialog.selectedFile = "file://" + folder + "/" + fileName
        dialog.open()
    }

    FileDialog {
        id: dialog
        title: root.title
        fileMode: FileDialog.SaveFile
        nameFilters: ["PNG (*.png)"]
        defaultSuffix: "png"
        onAccepted: root.chosen(dialog.selectedFile.toString())
        onRejected: root.cancelled()
    }
}
