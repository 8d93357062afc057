/*
 * Checks the fixed achievement catalogue from achievementDefs against the expected table: its
 * count, order, texts, units, icons and targets. distinctStats gives every counter its own value,
 * so a definition whose target or progress reads the wrong counter shows a wrong number. The
 * remaining tests check the boundary at which a definition counts as reached, and how
 * achievementById and countKnownAchievements treat unknown and repeated ids.
 */
#include "features/achievements/domain/achievement_def.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// One row per definition, in the order achievementDefs must return them.
struct Expected {
    QString id;
    QString title;
    QString description;
    QString phrase;
    std::optional<QString> unit;
    int target; ///< -1: taken from the counters
};

// The list order is the display order, because the first test compares by index.
const QList<Expected> expected{
    {u"first_round"_s, u"Erste Runde"_s, u"Schließe deine erste Runde ab."_s,
     u"die erste Lernrunde abgeschlossen hat."_s, std::nullopt, 1},
    {u"ten_rounds"_s, u"Dranbleiben"_s, u"Schließe 10 Runden ab."_s, u"zehn Lernrunden abgeschlossen hat."_s,
     u"Runden"_s, 10},
    {u"hundred_answers"_s, u"Hundert Antworten"_s, u"Beantworte 100 Fragen."_s, u"hundert Fragen beantwortet hat."_s,
     u"Antworten"_s, 100},
    {u"review_regular"_s, u"Karteikasten-Profi"_s, u"Bearbeite 50 fällige Wiederholungen in der Lernkartei."_s,
     u"fünfzig fällige Wiederholungen in der Lernkartei bearbeitet hat."_s, u"Wiederholungen"_s, 50},
    {u"all_sections"_s, u"Breit aufgestellt"_s,
     u"Beantworte Fragen in allen Teilbereichen einer Prüfung (z. B. ZGV, EO und IO)."_s,
     u"in allen Teilbereichen einer Prüfung Fragen beantwortet hat."_s, std::nullopt, -1},
    {u"mastered_ten"_s, u"Gefestigt"_s, u"Festige 10 Fragen (Lernkartei-Fach 4 oder höher)."_s,
     u"zehn Fragen dauerhaft gefestigt hat."_s, u"Fragen gefestigt"_s, 10},
    {u"mistakes_ten"_s, u"Aus Fehlern gelernt"_s, u"Beantworte im Fehlertraining 10 Fragen richtig."_s,
     u"im Fehlertraining zehn Fragen richtig beantwortet hat."_s, u"Fehler korrigiert"_s, 10},
    {u"streak_seven"_s, u"Wochenroutine"_s, u"Erreiche dein Tagesziel an 7 aufeinanderfolgenden Lerntagen."_s,
     u"an sieben aufeinanderfolgenden Lerntagen das Tagesziel erreicht hat."_s, u"Tage in Serie"_s, 7},
    {u"first_akte"_s, u"Aktenkundig"_s, u"Schließe deinen ersten Akt im Aktenlauf ab."_s,
     u"den ersten Akt im Aktenlauf abgeschlossen hat."_s, std::nullopt, 1},
    {u"first_exam"_s, u"Generalprobe"_s, u"Schließe eine Prüfungssimulation ab."_s,
     u"eine Prüfungssimulation vollständig abgeschlossen hat."_s, std::nullopt, 1},
    {u"duel_eight"_s, u"Schnell und sicher"_s, u"Beantworte in einem Zeitduell mindestens 8 Fragen richtig."_s,
     u"in einem Zeitduell mindestens acht Fragen richtig beantwortet hat."_s, u"richtig im Zeitduell"_s, 8},
    {u"first_style"_s, u"Stilsicher"_s, u"Rüste einen erworbenen Gegenstand aus."_s,
     u"einen erworbenen Gegenstand ausgerüstet hat."_s, std::nullopt, 1},
};

/// Counters that differ from each other, so a definition reading the wrong one shows.
AchievementStats distinctStats() {
    // The values 101 to 112 are all different and all above every fixed target (the largest is
    // 100), so no counter can be mistaken for another or for a constant.
    AchievementStats s;
    s.finishedRounds = 101;
    s.answers = 102;
    s.dueReviews = 103;
    s.coveredSections = 104;
    s.sectionCount = 105;
    s.masteredQuestions = 106;
    s.mistakesCorrected = 107;
    s.bestStreak = 108;
    s.completedAkten = 109;
    s.finishedExams = 110;
    s.bestDuel = 111;
    s.stylesEquipped = 112;
    return s;
}

} // namespace

TEST(AchievementDefs, TwelveInDisplayOrderWithTheirTextsAndTargets) {
    const QList<AchievementDef> &defs = achievementDefs();
    ASSERT_EQ(defs.size(), expected.size());
    const AchievementStats stats = distinctStats();
    // Indexing both lists by the same i also checks the order, not only that each definition is
    // present.
    for (qsizetype i = 0; i < defs.size(); ++i) {
        SCOPED_TRACE(expected[i].id.toStdString());
        EXPECT_EQ(defs[i].id, expected[i].id);
        EXPECT_EQ(defs[i].title, expected[i].title);
        EXPECT_EQ(defs[i].description, expected[i].description);
        EXPECT_EQ(defs[i].phrase, expected[i].phrase);
        EXPECT_EQ(defs[i].unit, expected[i].unit);
        EXPECT_FALSE(defs[i].icon.isEmpty());
        // For the one entry with -1, all_sections, the target must equal stats.sectionCount, which
        // is 105 here.
        EXPECT_EQ(defs[i].target(stats), expected[i].target == -1 ? stats.sectionCount : expected[i].target);
    }
}

TEST(AchievementDefs, IdsAreUniqueAndEachMeasuresItsOwnCounter) {
    QSet<QString> ids;
    for (const AchievementDef &d : achievementDefs())
        ids.insert(d.id);
    // The set size matches the list size only if no id appears twice.
    EXPECT_EQ(ids.size(), achievementDefs().size());

    const AchievementStats s = distinctStats();
    // Position i holds the counter definition i must report: first_round and ten_rounds both read
    // finishedRounds, and all_sections reads coveredSections rather than sectionCount.
    const QList<int> progress{s.finishedRounds,    s.finishedRounds, s.answers,        s.dueReviews,
                              s.coveredSections,   s.masteredQuestions, s.mistakesCorrected, s.bestStreak,
                              s.completedAkten,    s.finishedExams,  s.bestDuel,       s.stylesEquipped};
    for (qsizetype i = 0; i < achievementDefs().size(); ++i)
        EXPECT_EQ(achievementDefs()[i].progress(s), progress[i]) << achievementDefs()[i].id.toStdString();
}

TEST(AchievementDefs, ReachedAtTheTargetNotBefore) {
    const AchievementDef &tenRounds = *achievementById(u"ten_rounds");
    AchievementStats s;
    // At 9 of 10 the definition is not reached, and at 10 it is, so reached means progress at
    // least equal to the target.
    s.finishedRounds = 9;
    EXPECT_FALSE(tenRounds.reached(s));
    s.finishedRounds = 10;
    EXPECT_TRUE(tenRounds.reached(s));

    // A catalog without a subject of several sections: target 1, progress 0.
    EXPECT_FALSE(achievementById(u"all_sections")->reached(AchievementStats{}));
}

TEST(AchievementDefs, UnknownIdsAreNeitherFoundNorCounted) {
    EXPECT_EQ(achievementById(u"old_badge"), nullptr);
    EXPECT_EQ(achievementById(u"first_style")->title, u"Stilsicher"_s);
    // The repeated first_round is counted once and old_badge not at all, which gives first_round
    // plus duel_eight, that is 2.
    EXPECT_EQ(countKnownAchievements({u"first_round"_s, u"old_badge"_s, u"first_round"_s, u"duel_eight"_s}), 2);
    EXPECT_EQ(countKnownAchievements({}), 0);
}
