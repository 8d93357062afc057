#pragma once

#include "features/progress/domain/instanzenzug.h"

#include <QList>
#include <QString>

namespace lumora {

/// The fixed headings of the home screen and the play tab, and the small
/// layout rules their pages follow.
namespace home_screen {

QString instanzenzugHeading();
QString continueHeading();
QString playTitle();
QString todayHeading();
QString practiceHeading();
QString aktenHeading();

/// The avatar stands beside the hero from 330 px at a text scale up to 1.3.
bool heroShowsAvatar(qreal heroWidth, qreal textScale);
/// How far the hero's texts keep from its right edge when the avatar
/// stands there: at least 132, and more where the equipped figure reaches
/// further left in its `avatarWidth` wide box (`figureInset` is where its
/// leftmost paint lies, a fraction of the box from its left), so that no
/// line runs under it; the bands' own padding of 20 counts towards it.
qreal heroTextMargin(qreal avatarWidth, qreal figureInset);
/// Above a text scale of 1.3 the stat strip becomes three rows.
bool statsAsRows(qreal textScale);
/// Greetings up to 14 characters stay on one line, shrunk to fit.
bool greetingOnOneLine(const QString &greeting);

/// The avatar mood's position in the avatar's mood order ("idle" = 0).
int moodIndex(const QString &mood);

} // namespace home_screen

} // namespace lumora
