import QtQuick
import Lumora.Akten

// Cards in rows: three above 700, two above 420, else one, 24 apart.
Flow {
    id: root

    property var cards: []
    property string completedStamp
    signal open(string akteId)

    spacing: 24
    readonly property real cardWidth: AktenLayout.cardWidth(width)

    Repeater {
        model: root.cards
        AkteCard {
            required property var modelData
            objectName: "akteCard_" + modelData.akteId
            width: root.cardWidth
            card: modelData
            completedStamp: root.completedStamp
            onClicked: root.open(modelData.akteId)
        }
    }
}
