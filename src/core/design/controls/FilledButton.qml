import QtQuick
import Lumora.Theme

// The main action: near-black with white text in light, inverted in dark.
ButtonBase {
    containerColor: Theme.components.filledButtonBackground
    contentColor: Theme.components.filledButtonForeground
}
