import QtQuick
import QtQuick.Templates as T
import Lumora.Theme
import Lumora.Controls
import Lumora.App

// The five equal tabs along the bottom of a narrow window, in the fixed
// near-black of the bar with the brand red behind the selected tab.
Rectangle {
    id: bar

    required property ShellViewModel shell
    property int currentIndex: 0
    signal selected(int index)

    implicitHeight: 68
    color: Theme.components.bottomBarBackground
    Behavior on color { ColorAnimation { duration: Theme.motionDuration } }

    Row {
        anchors.fill: parent
        Repeater {
            model: bar.shell.tabs
            T.AbstractButton {
                id: tab
                required property var modelData
                required property int index
                readonly property bool current: index === bar.currentIndex

                objectName: "bottomTab" + index
                width: bar.width / 5
                height: bar.height
                checkable: false
                checked: current
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.selected: current
                onClicked: bar.selected(index)

                background: Rectangle {
                    color: tab.current ? Theme.components.bottomBarSelected : "transparent"
                    Behavior on color { ColorAnimation { duration: Theme.motionDuration } }
                }
                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        width: parent.width
                        spacing: 3
                        Icon {
                            objectName: "tabIcon"
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: tab.current ? tab.modelData.filledIcon : tab.modelData.icon
                            color: Theme.components.bottomBarForeground
                        }
                        Text {
                            objectName: "bottomTabLabel"
                            width: parent.width
                            leftPadding: 2
                            rightPadding: 2
                            horizontalAlignment: Text.AlignHCenter
                            text: tab.modelData.label
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: Theme.components.bottomBarForeground
                            font.pixelSize: 12 * bar.shell.bottomBarTextScale
                            font.weight: tab.current ? Font.Bold : Font.DemiBold
                        }
                    }
                }
            }
        }
    }
}
