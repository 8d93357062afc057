#pragma once

#include "core/time/instant.h"
#include "features/achievements/domain/achievement_def.h"
#include "features/achievements/domain/achievement_stats.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace lumora {

/// One card of the achievements page.
struct AchievementCardView {
    QString id;
    QString title;
    QString description;
    QString icon;
    bool unlocked = false;
    /// "Freigeschaltet am {d}.{m}.{yyyy} · Urkunde ansehen", unlocked only.
    QString unlockedLine;
    /// Progress over target, clamped to 0 … 1; locked only.
    qreal progress = 0;
    /// "{shown} / {target}" with shown clamped to 0 … target; locked only.
    QString progressLine;
};

/// The certificate of one achievement for a person, as the page lays it out.
struct CertificateView {
    /// "LUMORA", or "LUMORA · " and the subject in capitals.
    QString brandLine;
    QString heading;
    QString confirmation;
    QString name;
    QString phrase;
    /// The target over its unit in capitals, for achievements with a unit.
    std::optional<QString> figure;
    QString unit;
    /// „{title}“ for achievements without a unit.
    QString quotedTitle;
    /// "Wien, am {date}".
    QString placeLine;
    QString signature;
    /// "Erfolg „{title}“ · +{coins} RovirezadoDorid".
    QString rewardLine;
    /// What goes with the picture when it is handed on.
    QString shareText;
    /// The picture's default file name, from the title.
    QString fileName;
};

namespace achievement_views {

QString title();
/// The counters of a learner with no progress; a single section, so that
/// coverage targets stay meaningful.
AchievementStats emptyStats();

/// "{unlocked} von {total} freigeschaltet · je {coins} Coins und 30 XP".
QString counterLine(int unlocked, int total, int coins);
/// The counter line of the stored unlocks: only ids a definition knows count.
QString counterLine(const QMap<QString, Instant> &unlocked, int coins);

/// One card per definition, in display order; `zone` dates the unlocks.
QList<AchievementCardView> cards(const QMap<QString, Instant> &unlocked, const AchievementStats &stats,
                                 const QTimeZone &zone);

CertificateView certificate(const AchievementDef &def, const QString &name, const std::optional<QString> &subject,
                            Instant unlockedAt, const QTimeZone &zone, int coins);

} // namespace achievement_views

} // namespace lumora
