import QtQuick
import Lumora.Theme
import Lumora.Home

// The play tab; its full layout follows the play view model.
Item {
    id: screen
    required property QtObject session
    property var params: ({})

    PlayViewModel { id: model; session: screen.session }

    Text {
        anchors.centerIn: parent
        text: model.nextUp.title ?? ""
        textFormat: Text.PlainText
        color: Theme.colors.onSurface
    }
}
