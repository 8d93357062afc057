import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.Design
import Lumora.App

// The rail at the left of a wide window: the logo at its top, then the five
// destinations with their labels, the selected one on the red indicator.
Rectangle {
    id: rail

    required property ShellViewModel shell
    property int currentIndex: 0
    signal selected(int index)

    implicitWidth: 88
    width: implicitWidth
    color: Theme.components.railBackground
    Behavior on color { ColorAnimation { duration: Theme.motionDuration } }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top }

        Item { width: 1; height: 16 }
        LumoraLogo {
            objectName: "railLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 44
            accessibleName: rail.shell.productName
        }
        Item { width: 1; height: 16 }

        Repeater {
            model: rail.shell.tabs
            T.AbstractButton {
                id: destination
                required property var modelData
                required property int index
                readonly property bool current: index === rail.currentIndex

                objectName: "railDestination" + index
                width: rail.width
                implicitHeight: 72
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.selected: current
                onClicked: rail.selected(index)

                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 4
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56
                            height: 32
                            color: destination.current ? Theme.components.railIndicator : "transparent"
                            Behavior on color { ColorAnimation { duration: Theme.motionDuration } }
                            Icon {
                                objectName: "tabIcon"
                                anchors.centerIn: parent
                                name: destination.current ? destination.modelData.filledIcon : destination.modelData.icon
                                color: Theme.components.railForeground
                            }
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(implicitWidth, rail.width - 8)
                            text: destination.modelData.label
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.components.railForeground
                            style: Theme.text.labelMedium
                            font.weight: destination.current ? Theme.metrics.navigationLabelWeightSelected
                                                             : style.weight
                        }
                    }
                }
            }
        }
    }
}
