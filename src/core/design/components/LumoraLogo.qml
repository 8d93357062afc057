import QtQuick

// The app's mark. Without an accessible name it is decoration and screen
// readers skip it.
Image {
    id: root

    property real size: 34
    property string accessibleName

    source: "qrc:/assets/branding/logo.png"
    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(size * 2), Math.ceil(size * 2))
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true

    Accessible.role: Accessible.Graphic
    Accessible.name: accessibleName
    Accessible.ignored: accessibleName.length === 0
}
