import QtQuick
import QtQuick.Layouts
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Reports

// "Inhalt melden" for one question: the category, a short note and the
// button that stores and sends the report; afterwards the thank-you text.
// Closing it while a report is on its way lets the report finish unseen.
BottomSheet {
    id: sheet
    objectName: "reportSheet"

    property alias session: reportModel.session
    property alias questionId: reportModel.questionId
    /// Made by the page that opens the sheet; gone once it is closed.
    property bool destroyOnClose: false

    onClosed: if (destroyOnClose) sheet.destroy()

    ReportSheetModel { id: reportModel }

    contentItem: Flickable {
        id: flick
        implicitHeight: body.implicitHeight
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body
            width: flick.width
            spacing: 0

            StyledText {
                Layout.fillWidth: true
                role: "titleLarge"
                text: reportModel.title
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            StyledText {
                Layout.fillWidth: true
                role: "bodySmall"
                color: Theme.colors.onSurfaceVariant
                text: reportModel.subtitle
                wrapMode: Text.Wrap
            }
            Item { implicitHeight: 16 }

            ColumnLayout {
                objectName: "reportForm"
                visible: reportModel.message.length === 0
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: reportModel.categories
                    RadioButton {
                        required property var modelData
                        objectName: "category_" + modelData.name
                        Layout.fillWidth: true
                        text: modelData.label
                        checked: reportModel.category === modelData.name
                        enabled: !reportModel.busy
                        onToggled: if (checked) reportModel.chooseCategory(modelData.name)
                    }
                }
                Item { implicitHeight: 12 }
                StyledText {
                    Layout.fillWidth: true
                    role: "labelLarge"
                    text: reportModel.noteLabel
                }
                Item { implicitHeight: 4 }
                TextArea {
                    id: noteField
                    objectName: "reportNoteField"
                    Layout.fillWidth: true
                    minimumLines: 2
                    maximumLines: 5
                    maximumLength: reportModel.noteMaxLength
                    placeholderText: reportModel.noteHint
                    readOnly: reportModel.busy
                    Accessible.name: reportModel.noteLabel
                }
                StyledText {
                    objectName: "noteCounter"
                    Layout.alignment: Qt.AlignRight
                    role: "bodySmall"
                    color: Theme.colors.onSurfaceVariant
                    text: noteField.length + "/" + reportModel.noteMaxLength
                }
                Item { implicitHeight: 12 }
                FilledButton {
                    id: submit
                    objectName: "submitReport"
                    Layout.fillWidth: true
                    enabled: !reportModel.busy
                    text: reportModel.busy ? "" : reportModel.submitLabel
                    Accessible.name: reportModel.submitLabel
                    onClicked: reportModel.submit(noteField.text)
                    BusyIndicator {
                        anchors.centerIn: parent
                        visible: reportModel.busy
                        size: 22
                    }
                }
                StyledText {
                    objectName: "reportError"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: reportModel.error.length > 0
                    role: "bodyMedium"
                    color: Theme.colors.error
                    text: reportModel.error
                    wrapMode: Text.Wrap
                }
            }

            ColumnLayout {
                objectName: "reportResult"
                visible: reportModel.message.length > 0
                Layout.fillWidth: true
                spacing: 16

                StyledText {
                    objectName: "reportMessage"
                    Layout.fillWidth: true
                    role: "bodyLarge"
                    text: reportModel.message
                    wrapMode: Text.Wrap
                }
                FilledButton {
                    objectName: "closeReport"
                    Layout.fillWidth: true
                    text: reportModel.closeLabel
                    onClicked: sheet.close()
                }
            }
        }
    }
}
