import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.Round
import Lumora.Plan

// The climb through the four court instances of the chosen subject, the top
// court first; the current instance offers "Weiterlernen".
Rectangle {
    id: screen
    objectName: "instanzenzugScreen"

    required property QtObject session
    property var params: ({})

    color: Theme.pageBackground

    InstanzenzugModel {
        id: vm
        session: screen.session
        onStartRound: configJson => starter.start(configJson)
    }

    PlanBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onBack: vm.back()
    }

    Flickable {
        id: scroller
        objectName: "instanzScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: reading.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        ReadingWidth {
            id: reading
            x: 16
            y: 16
            width: scroller.width - 32
            maxWidth: 720

            Column {
                id: content
                spacing: 16

                StyledText {
                    objectName: "instanzSummary"
                    width: content.width
                    wrapMode: Text.Wrap
                    style: Theme.text.bodyMedium
                    color: Theme.colors.onSurfaceVariant
                    text: vm.summary
                }
                StyledText {
                    objectName: "allDone"
                    visible: text.length > 0
                    width: content.width
                    wrapMode: Text.Wrap
                    style: Theme.text.titleLarge
                    text: vm.allDone
                }

                Column {
                    width: content.width
                    Repeater {
                        model: vm.cards
                        Column {
                            id: step
                            required property var modelData
                            required property int index
                            width: content.width
                            InstanzCard {
                                objectName: "instanzCard_" + step.modelData.status
                                width: parent.width
                                card: step.modelData
                                continueLabel: vm.continueLabel
                                onContinueRequested: vm.continueLearning()
                            }
                            Rectangle {
                                objectName: "connector"
                                visible: step.index < vm.cards.length - 1
                                x: 34
                                width: 4
                                height: 16
                                color: step.modelData.mutedConnectorBelow ? Theme.colors.onSurfaceVariant
                                                                           : Theme.colors.onSurface
                            }
                        }
                    }
                }

                StyledText {
                    width: content.width
                    wrapMode: Text.Wrap
                    style: Theme.text.bodyMedium
                    color: Theme.colors.onSurfaceVariant
                    text: vm.note
                }
            }
        }
    }

    RoundStarter {
        id: starter
        anchors.fill: parent
        session: screen.session
    }
}
