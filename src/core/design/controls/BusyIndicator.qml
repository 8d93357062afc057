import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Lumora.Theme

// A turning arc in primary on the outline-coloured ring; under reduced
// motion the arc stands still.
T.BusyIndicator {
    id: control

    property real size: 40

    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    padding: 4

    Accessible.role: Accessible.Indicator

    contentItem: Item {
        implicitWidth: control.size
        implicitHeight: control.size
        visible: control.running
        opacity: control.running ? 1 : 0

        Shape {
            id: shape
            anchors.fill: parent
            readonly property real stroke: 4
            readonly property real radius: (Math.min(width, height) - stroke) / 2

            ShapePath {
                strokeColor: Theme.components.progressTrack
                strokeWidth: shape.stroke
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    centerX: shape.width / 2
                    centerY: shape.height / 2
                    radiusX: shape.radius
                    radiusY: shape.radius
                    startAngle: 0
                    sweepAngle: 360
                }
            }
            ShapePath {
                strokeColor: Theme.components.progress
                strokeWidth: shape.stroke
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    centerX: shape.width / 2
                    centerY: shape.height / 2
                    radiusX: shape.radius
                    radiusY: shape.radius
                    startAngle: -90
                    sweepAngle: 100
                }
            }
            RotationAnimator on rotation {
                running: control.running && control.visible && !Theme.reducedMotion
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
            }
        }
    }
}
