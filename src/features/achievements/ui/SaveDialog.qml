import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Achievements

// Asks where to save a certificate picture: the folder with its subfolders
// and pictures, and a name field that takes any name or path the learner
// types. The model decides what a name means; this only lays it out.
Item {
    id: root

    property string title
    property string acceptLabel
    signal chosen(url file)
    signal cancelled()

    /// Opens the dialog in `folder` with `file` suggested, both file URLs.
    /// False when it could not be shown.
    function choose(folder, file) {
        places.start(folder, file)
        nameField.text = places.suggestedName
        dialog.open()
        return dialog.visible
    }

    function submit() {
        places.submit(nameField.text)
    }

    SaveDialogModel {
        id: places
        onFolderEntered: {
            nameField.text = places.suggestedName
            nameField.forceActiveFocus()
        }
        onReplaceAsked: replace.open()
        onChosen: file => {
            dialog.close()
            root.chosen(file)
        }
    }

    Dialog {
        id: dialog
        objectName: "saveDialog"
        title: root.title
        // A stray press beside the dialog must not throw away a typed name.
        closePolicy: T.Popup.CloseOnEscape
        // The list takes what the window leaves; on a small one it scrolls.
        readonly property real listHeight: parent ? Math.max(132, Math.min(360, parent.height - 380)) : 240

        onOpened: {
            nameField.forceActiveFocus()
            // The name without its ending is selected, ready to be typed over.
            nameField.input.select(0, places.stemLength(nameField.text))
        }
        // Escape and "Abbrechen" reject; a chosen file only closes.
        onRejected: root.cancelled()

        RowLayout {
            width: parent.width
            spacing: 4

            IconButton {
                objectName: "saveDialogUp"
                iconName: "arrow_upward"
                toolTip: places.upLabel
                enabled: places.canGoUp
                onClicked: places.goUp()
            }
            Label {
                objectName: "saveDialogFolder"
                Layout.fillWidth: true
                text: places.folderLabel
                textFormat: Text.PlainText
                style: Theme.text.bodyMedium
                color: Theme.colors.onSurfaceVariant
                // The end of a long path says most about where this is.
                elide: Text.ElideLeft
            }
        }

        Rectangle {
            width: parent.width
            height: dialog.listHeight
            color: "transparent"
            border.width: Theme.metrics.borderWidth
            border.color: Theme.components.border

            ListView {
                id: entries
                objectName: "saveDialogEntries"
                anchors.fill: parent
                anchors.margins: Theme.metrics.borderWidth
                clip: true
                model: places
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                keyNavigationEnabled: true
                currentIndex: -1
                T.ScrollBar.vertical: ScrollBar {}

                delegate: T.ItemDelegate {
                    id: row
                    required property int index
                    required property string name
                    required property bool isFolder
                    required property string path
                    objectName: "saveDialogEntry"
                    width: ListView.view.width
                    implicitHeight: 44
                    leftPadding: 12
                    rightPadding: 12
                    focusPolicy: Qt.NoFocus
                    Accessible.name: name

                    function activate() {
                        if (isFolder) {
                            places.openFolder(path)
                        } else {
                            nameField.text = name
                            nameField.forceActiveFocus()
                        }
                    }
                    onClicked: activate()

                    contentItem: RowLayout {
                        spacing: 12
                        Icon {
                            name: row.isFolder ? "folder" : "image"
                            size: 20
                            color: Theme.colors.onSurfaceVariant
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.name
                            textFormat: Text.PlainText
                            style: Theme.text.bodyMedium
                            elide: Text.ElideMiddle
                        }
                    }
                    background: Rectangle {
                        color: row.ListView.isCurrentItem && entries.activeFocus
                            ? Theme.colors.secondaryContainer : "transparent"
                        StateLayer {
                            hovered: row.hovered
                            pressed: row.down
                            tint: Theme.colors.onSurface
                        }
                    }
                }
                Keys.onReturnPressed: if (currentItem) currentItem.activate()
                Keys.onEnterPressed: if (currentItem) currentItem.activate()
                onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0

                StyledText {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    visible: entries.count === 0
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    role: "bodyMedium"
                    color: Theme.colors.onSurfaceVariant
                    text: places.emptyText
                }
            }
        }

        TextField {
            id: nameField
            objectName: "saveDialogName"
            width: parent.width
            label: places.nameLabel
            errorText: places.errorText
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onTextEdited: places.clearError()
            onAccepted: root.submit()
        }

        buttons: [
            TextButton {
                objectName: "saveDialogCancel"
                text: places.cancelLabel
                onClicked: dialog.reject()
            },
            FilledButton {
                objectName: "saveDialogSave"
                text: root.acceptLabel
                enabled: places.canSubmit(nameField.text)
                onClicked: root.submit()
            }
        ]
    }

    Dialog {
        id: replace
        objectName: "replaceDialog"
        title: places.replaceTitle
        text: places.replaceQuestion
        onRejected: places.keepExisting()
        onClosed: if (dialog.visible) nameField.forceActiveFocus()

        buttons: [
            TextButton {
                objectName: "replaceCancel"
                text: places.cancelLabel
                onClicked: replace.reject()
            },
            FilledButton {
                objectName: "replaceConfirm"
                text: places.replaceLabel
                onClicked: {
                    replace.accept()
                    places.confirmReplace()
                }
            }
        ]
    }
}
