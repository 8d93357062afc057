/*
 * Gives QML a singleton named HomeLayout for the layout rules of the home and play pages. Each
 * invokable forwards its arguments unchanged, so QML and C++ share one set of thresholds.
 */
#pragma once

#include "home_screen_texts.h"
#include "features/home/domain/play_rules.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

/// The layout rules of the home and play parts, for QML as `HomeLayout`.
class HomeLayoutQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeLayout)
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE bool heroShowsAvatar(qreal heroWidth, qreal textScale) const {
        return home_screen::heroShowsAvatar(heroWidth, textScale);
    }
    Q_INVOKABLE qreal heroTextMargin(qreal avatarWidth, qreal figureInset) const {
        return home_screen::heroTextMargin(avatarWidth, figureInset);
    }
    Q_INVOKABLE bool statsAsRows(qreal textScale) const { return home_screen::statsAsRows(textScale); }
    // The play tab's grid rule from play_rules, at 310 px and scale 1.3.
    Q_INVOKABLE bool tilesInGrid(qreal availableWidth, qreal textScale) const {
        return playTilesInGrid(availableWidth, textScale);
    }
};

} // namespace lumora
