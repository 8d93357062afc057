#pragma once

#include "features/achievements/domain/achievement_stats.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace lumora {

/// One achievement: its stable id (stored in the `achievements` table and in
/// the reward and XP keys "ach:" + id), the texts of its card and
/// certificate, and how far the counters have brought it.
struct AchievementDef {
    using Measure = int (*)(const AchievementStats &);

    QString id;
    QString title;
    /// What to do, shown under the title.
    QString description;
    /// Ends the certificate sentence after the learner's name.
    QString phrase;
    /// The counted thing next to the target; none for one-time achievements.
    std::optional<QString> unit;
    /// The ligature name of its outlined icon in the icon font.
    QString icon;
    Measure target = nullptr;
    Measure progress = nullptr;

    bool reached(const AchievementStats &stats) const { return progress(stats) >= target(stats); }
};

/// The twelve achievements in display order, built once.
const QList<AchievementDef> &achievementDefs();

/// The definition with this id; null for an id that names none (for example
/// a row left by another version of the app).
const AchievementDef *achievementById(QStringView id);

/// How many of the ids name a known achievement, each counted once: the
/// "unlocked" figure never exceeds the number of definitions.
int countKnownAchievements(const QStringList &ids);

} // namespace lumora
