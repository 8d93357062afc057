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
bool statsAsRows(qreal textScale) { return textScale > 1.3; }
bool greetingOnOneLine(const QString &greeting) { return greeting.size() <= 14; }

QList<qreal> stageFills(const InstanzLevel &level) {
    const int span = level.end - level.start;
    const int stages = level.stageCount();
    if (stages > 12)
        return {span > 0 ? qreal(level.progress) / span : 0.0};
    QList<qreal> fills;
    for (int i = 0; i < stages; ++i) {
        const int length = level.stageLength(i);
        if (length == 0)
            fills << (level.status == InstanzStatus::done ? 1.0 : 0.0);
        else
            fills << std::clamp(qreal(level.progress - 10 * i) / length, 0.0, 1.0);
    }
    return fills;
}

int moodIndex(const QString &mood) {
    static const QStringList order{u"idle"_s, u"thinking"_s, u"happy"_s, u"motivate"_s, u"encourage"_s};
    return std::max<int>(0, order.indexOf(mood));
}

} // namespace lumora::home_screen
