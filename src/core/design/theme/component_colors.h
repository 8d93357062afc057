#pragma once

#include "core/design/theme/color_scheme.h"

#include <QColor>
#include <QMetaType>

namespace lumora {

/// The colours of the shared controls, worked out once per variant from the
/// scheme and the page background, plus the few fixed colours of the
/// navigation that do not follow the scheme (the rail and the bottom bar
/// keep the brand red as their selection in both variants).
class ComponentColors {
    Q_GADGET
    Q_PROPERTY(QColor focus MEMBER focus)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor focusedOutline MEMBER focusedOutline)
    Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground)
    Q_PROPERTY(QColor appBarForeground MEMBER appBarForeground)
    Q_PROPERTY(QColor cardBackground MEMBER cardBackground)
    Q_PROPERTY(QColor filledButtonBackground MEMBER filledButtonBackground)
    Q_PROPERTY(QColor filledButtonForeground MEMBER filledButtonForeground)
    Q_PROPERTY(QColor outlinedButtonForeground MEMBER outlinedButtonForeground)
    Q_PROPERTY(QColor textButtonForeground MEMBER textButtonForeground)
    Q_PROPERTY(QColor chipSelected MEMBER chipSelected)
    Q_PROPERTY(QColor segmentSelectedBackground MEMBER segmentSelectedBackground)
    Q_PROPERTY(QColor segmentSelectedForeground MEMBER segmentSelectedForeground)
    Q_PROPERTY(QColor textFieldFill MEMBER textFieldFill)
    Q_PROPERTY(QColor navigationBarBackground MEMBER navigationBarBackground)
    Q_PROPERTY(QColor navigationBarSelected MEMBER navigationBarSelected)
    Q_PROPERTY(QColor navigationBarUnselected MEMBER navigationBarUnselected)
    Q_PROPERTY(QColor railBackground MEMBER railBackground)
    Q_PROPERTY(QColor railIndicator MEMBER railIndicator)
    Q_PROPERTY(QColor railForeground MEMBER railForeground)
    Q_PROPERTY(QColor bottomBarBackground MEMBER bottomBarBackground)
    Q_PROPERTY(QColor bottomBarSelected MEMBER bottomBarSelected)
    Q_PROPERTY(QColor bottomBarForeground MEMBER bottomBarForeground)
    Q_PROPERTY(QColor divider MEMBER divider)
    Q_PROPERTY(QColor snackBarBackground MEMBER snackBarBackground)
    Q_PROPERTY(QColor snackBarText MEMBER snackBarText)
    Q_PROPERTY(QColor sheetBackground MEMBER sheetBackground)
    Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground)
    Q_PROPERTY(QColor listTileIcon MEMBER listTileIcon)
    Q_PROPERTY(QColor progress MEMBER progress)
    Q_PROPERTY(QColor progressTrack MEMBER progressTrack)
    Q_PROPERTY(QColor switchThumbSelected MEMBER switchThumbSelected)
    Q_PROPERTY(QColor instanzCurrent MEMBER instanzCurrent)
    Q_PROPERTY(QColor instanzCurrentTrack MEMBER instanzCurrentTrack)
    Q_PROPERTY(QColor instanzCurrentForeground MEMBER instanzCurrentForeground)
    Q_PROPERTY(QColor instanzButtonForeground MEMBER instanzButtonForeground)

public:
    static ComponentColors light();
    static ComponentColors dark();
    /// The colours for a scheme; `railBackground` is the variant's own
    /// near-black or dark-brown surface, the one input not in the scheme.
    static ComponentColors from(const ColorScheme &scheme, const QColor &pageBackground, const QColor &railBackground);

    [[nodiscard]] ComponentColors lerp(const ComponentColors &other, double t) const;
    friend bool operator==(const ComponentColors &a, const ComponentColors &b);

    QColor focus;
    QColor border;
    QColor focusedOutline;
    QColor appBarBackground;
    QColor appBarForeground;
    QColor cardBackground;
    QColor filledButtonBackground;
    QColor filledButtonForeground;
    QColor outlinedButtonForeground;
    QColor textButtonForeground;
    QColor chipSelected;
    QColor segmentSelectedBackground;
    QColor segmentSelectedForeground;
    QColor textFieldFill;
    QColor navigationBarBackground;
    QColor navigationBarSelected;
    QColor navigationBarUnselected;
    QColor railBackground;
    QColor railIndicator;
    QColor railForeground;
    QColor bottomBarBackground;
    QColor bottomBarSelected;
    QColor bottomBarForeground;
    QColor divider;
    QColor snackBarBackground;
    QColor snackBarText;
    QColor sheetBackground;
    QColor dialogBackground;
    QColor listTileIcon;
    QColor progress;
    QColor progressTrack;
    QColor switchThumbSelected;
    /// The Instanzenzug's current instance: a brand-red card in both variants
    /// with white text, bars in a light red, and a white button in near-black.
    QColor instanzCurrent;
    QColor instanzCurrentTrack;
    QColor instanzCurrentForeground;
    QColor instanzButtonForeground;
};

} // namespace lumora

Q_DECLARE_METATYPE(lumora::ComponentColors)
