import QtQuick
import Lumora.Theme

// A secondary action in a 2-pixel border.
ButtonBase {
    contentColor: Theme.components.outlinedButtonForeground
    borderWidth: Theme.metrics.borderWidth
}
