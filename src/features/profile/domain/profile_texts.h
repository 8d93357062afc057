#pragma once

#include "features/progress/domain/level_info.h"
#include "features/sync/application/sync_status.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

namespace profile_texts {

QString title();
/// The title of a level as the table gives it ("Konzipient·in").
QString levelTitle(int level);
/// "LEVEL 21 · RICHTERAMTSANWÄRTER·IN".
QString levelLine(int level);
/// "Tag" for exactly one, "Tage" otherwise.
QString dayWord(qint64 count);
/// "40 / 150 XP bis Level 3 · Lernserie 1 Tag".
QString xpLine(const LevelInfo &level, int streak);
/// "40 von 150 Erfahrungspunkten bis Level 3".
QString xpSpoken(const LevelInfo &level);
/// The filled share of the XP bar; 0 when the level needs nothing.
double xpFraction(const LevelInfo &level);
QString syncLabel(SyncPhase phase);
/// Minutes after midnight as "07:05".
QString reminderTime(int minutes);

QString readinessHeading();
QString learningHeading();
QString accountHeading();
QString informationHeading();

} // namespace profile_texts

/// One row of the profile's lists: where it leads and what it shows.
struct ProfileRow {
    QString title;
    std::optional<QString> value;
    QString target;
    /// Bold in the primary colour instead of the muted one.
    bool primary = false;

    friend bool operator==(const ProfileRow &, const ProfileRow &) = default;
};

/// The live figures the rows show.
struct ProfileRowInput {
    /// Days until the exam; none without a study plan.
    std::optional<qint64> planDaysLeft;
    int streak = 0;
    int freezes = 0;
    int instanzTotal = 0;
    int instanzMastered = 0;
    QString currentInstanz;
    int achievementsUnlocked = 0;
    int achievementsTotal = 0;
    qint64 confirmedBalance = 0;
    qint64 pendingBalance = 0;
    int dailyGoal = 0;
    bool remindersEnabled = false;
    int reminderMinutes = 0;
    /// None when the session has no server to sync with.
    std::optional<SyncPhase> sync;
};

struct ProfileRowGroups {
    QList<ProfileRow> learning;
    QList<ProfileRow> account;
    QList<ProfileRow> information;
};

ProfileRowGroups profileRows(const ProfileRowInput &input);

/// Targets inside the profile tab are switched to; the others open on top.
bool opensInProfileTab(const QString &target);

} // namespace lumora
