import QtQuick
import QtQuick.Window
import Lumora.App

Window {
    id: window
    required property AppRoot app

    width: 1100
    height: 760
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    title: "Lumora"
    color: "#F7F3EE"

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
