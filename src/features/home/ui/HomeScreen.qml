import QtQuick
import Lumora.Theme
import Lumora.Home

// The start tab; its full layout follows the home view model.
Item {
    id: screen
    required property QtObject session
    property var params: ({})

    HomeViewModel { id: model; session: screen.session }

    Text {
        anchors.centerIn: parent
        text: model.hero.greeting ?? ""
        textFormat: Text.PlainText
        color: Theme.colors.onSurface
    }
}
