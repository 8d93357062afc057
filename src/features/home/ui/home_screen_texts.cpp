/*
 * Returns the fixed German headings and the small layout decisions of the home and play pages;
 * every function is pure.
 */
#include "home_screen_texts.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::home_screen {

QString instanzenzugHeading() { return u"Instanzenzug"_s; }
QString continueHeading() { return u"Weiter lernen"_s; }
QString playTitle() { return u"Spielen"_s; }
QString todayHeading() { return u"Heute"_s; }
QString practiceHeading() { return u"Üben"_s; }
QString aktenHeading() { return u"Aktenlauf"_s; }

bool heroShowsAvatar(qreal heroWidth, qreal textScale) { return heroWidth >= 330 && textScale <= 1.3; }
qreal heroTextMargin(qreal avatarWidth, qreal figureInset) {
    constexpr qreal bandPadding = 20;
    // Room for the figure's sway while it moves.
    constexpr qreal clearance = 12;
    // Width 100 with inset 0.25 gives 75 + 12 - 20 = 67, so 132 applies; width 200 with inset 0
    // gives 192.
    const qreal figure = avatarWidth * (1 - std::clamp<qreal>(figureInset, 0, 1));
    return std::max<qreal>(132, figure + clearance - bandPadding);
}

bool statsAsRows(qreal textScale) { return textScale > 1.3; }
// Counts UTF-16 code units, not visible characters.
bool greetingOnOneLine(const QString &greeting) { return greeting.size() <= 14; }

int moodIndex(const QString &mood) {
    static const QStringList order{u"idle"_s, u"thinking"_s, u"happy"_s, u"motivate"_s, u"encourage"_s};
    // An unknown mood gives -1 from indexOf, raised to 0, the same as "idle".
    return std::max<int>(0, order.indexOf(mood));
}

} // namespace lumora::home_screen
