/*
 * Pure functions that turn the achievement definitions, the stored unlock times and the current
 * counters into the German texts of the achievements page and of one certificate. They keep no
 * state: callers pass in the unlock map, the stats, the time zone and the coin reward. cards gives
 * one view per definition in table order and fills either the unlock date line or the progress
 * fields. certificate puts together the texts of the certificate, the share text and a file name
 * taken from the title.
 */
#include "achievement_views.h"

#include "core/design/format.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::achievement_views {

namespace {

// Takes the calendar date in `zone`, not in the instant's own zone, so the same instant near
// midnight can show up on different days for learners in different zones.
QDate localDate(Instant at, const QTimeZone &zone) { return at.toDateTime().toTimeZone(zone).date(); }

QString quoted(const QString &text) { return u"„"_s + text + u"“"_s; }

// Every run of characters that are not letters or digits becomes a single dash before the next
// letter. Because gap starts as true, the first letter also gets one. Trailing punctuation adds
// nothing. For example, "Karteikasten-Profi" adds "-Karteikasten-Profi" before ".png", and "Aus
// Fehlern gelernt" adds "-Aus-Fehlern-gelernt".
QString fileNameFor(const QString &title) {
    QString out = u"Lumora-Urkunde"_s;
    bool gap = true;
    for (const QChar c : title) {
        if (c.isLetterOrNumber()) {
            if (gap)
                out += u'-';
            out += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out + u".png"_s;
}

} // namespace

QString title() { return u"Erfolge"_s; }

AchievementStats emptyStats() { return AchievementStats{}; }

// Only the coin figure is passed in. The XP figure is fixed text.
QString counterLine(int unlocked, int total, int coins) {
    return QString::number(unlocked) + u" von "_s + QString::number(total) + u" freigeschaltet · je "_s +
           QString::number(coins) + u" Coins und 30 XP"_s;
}

QString counterLine(const QMap<QString, Instant> &unlocked, int coins) {
    // Counts only known ids, each once, so the first figure never exceeds the number of
    // definitions given as the second.
    return counterLine(countKnownAchievements(unlocked.keys()), int(achievementDefs().size()), coins);
}

QList<AchievementCardView> cards(const QMap<QString, Instant> &unlocked, const AchievementStats &stats,
                                 const QTimeZone &zone) {
    QList<AchievementCardView> out;
    for (const AchievementDef &def : achievementDefs()) {
        AchievementCardView c;
        c.id = def.id;
        c.title = def.title;
        c.description = def.description;
        c.icon = def.icon;
        // An unlocked card gets only its date line. A locked card gets only progress, so its date
        // line stays empty, and the reverse holds for unlocked cards.
        if (const auto at = unlocked.constFind(def.id); at != unlocked.cend()) {
            c.unlocked = true;
            const QDate d = localDate(*at, zone);
            // Day and month are printed without zero padding.
            c.unlockedLine = u"Freigeschaltet am %1.%2.%3 · Urkunde ansehen"_s.arg(d.day()).arg(d.month()).arg(d.year());
        } else {
            // Target and progress are both evaluated on the live stats. This matters for
            // all_sections, whose target depends on them.
            const int target = def.target(stats);
            const int progress = def.progress(stats);
            // Worked cases: target 10 and progress 4 give 0.4 and "4 / 10". Progress 13 gives 1.0
            // and "10 / 10". A target of 0 or less gives a full bar and shows the progress clamped
            // to 0.
            c.progress = target > 0 ? std::clamp(qreal(progress) / target, 0.0, 1.0) : 1.0;
            c.progressLine = QString::number(std::clamp(progress, 0, std::max(target, 0))) + u" / "_s +
                             QString::number(target);
        }
        out << c;
    }
    return out;
}

CertificateView certificate(const AchievementDef &def, const QString &name, const std::optional<QString> &subject,
                            Instant unlockedAt, const QTimeZone &zone, int coins) {
    CertificateView v;
    v.brandLine = u"LUMORA"_s;
    // The subject is added only when it is present and not empty. Otherwise the brand line stays
    // bare.
    if (subject && !subject->isEmpty())
        v.brandLine += u" · "_s + subject->toUpper();
    v.heading = u"URKUNDE"_s;
    v.confirmation = u"Hiermit wird bestätigt, dass"_s;
    v.name = name;
    v.phrase = def.phrase;
    // Achievements with a unit show a figure. It is the target evaluated on the empty stats, which
    // for constant targets is the constant itself; for ten_rounds that gives "10" over "RUNDEN".
    // Achievements without a unit show their quoted title instead.
    if (def.unit) {
        v.figure = QString::number(def.target(emptyStats()));
        v.unit = def.unit->toUpper();
    } else {
        v.quotedTitle = quoted(def.title);
    }
    v.placeLine = u"Wien, am "_s + formatDate(localDate(unlockedAt, zone));
    v.signature = u"FÜR DIE REDAKTION"_s;
    v.rewardLine = u"Erfolg "_s + quoted(def.title) + u" · +"_s + QString::number(coins) + u" RovirezadoDorid"_s;
    v.shareText = u"Lumora-Urkunde "_s + quoted(def.title) + u": Hiermit wird bestätigt, dass "_s + name + u' ' +
                  def.phrase;
    v.fileName = fileNameFor(def.title);
    return v;
}

} // namespace lumora::achievement_views
