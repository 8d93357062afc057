import QtQuick
import QtQuick.Window
import Lumora.Theme
import Lumora.App

Window {
    id: window
    required property AppRoot app

    width: 1100
    height: 760
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: "Lumora"
    color: Theme.pageBackground

    // Every change of the theme blends the colours over the same duration.
    Connections {
        target: Theme
        function onTransitionStarted() { blend.restart() }
    }
    NumberAnimation {
        id: blend
        target: Theme
        property: "transitionProgress"
        from: 0
        to: 1
        duration: Theme.animationDuration
        easing.type: Easing.Linear
    }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            if (window.app.session)
                return running
            if (window.app.boot.state === BootController.Failed)
                return failed
            return splash
        }
    }

    Component {
        id: splash
        SplashPage { boot: window.app.boot }
    }
    Component {
        id: failed
        BootErrorPage { boot: window.app.boot }
    }
    Component {
        id: running
        RunningApp { session: window.app.session }
    }
}
