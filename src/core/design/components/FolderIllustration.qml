import QtQuick
import Lumora.Design

// The case-file folder with one dot per stage, the stamped ones filled; its
// height follows its width. A picture, so screen readers skip it.
FolderPainter {
    implicitWidth: 60
    implicitHeight: width * 0.78
    Accessible.ignored: true
}
