import QtQuick
import Lumora.Theme

// A quiet action: an underlined label without a box.
ButtonBase {
    contentColor: Theme.components.textButtonForeground
    labelStyle: Theme.text.labelLarge
    underline: true
    minimumWidth: Theme.metrics.textButtonMinSize
    minimumHeight: Theme.metrics.textButtonMinSize
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
}
