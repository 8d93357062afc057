/*
 * Checks the rules behind the play tab: the next-up card, the today and practice tiles, the width
 * and text-scale threshold for the tile grid, the standard duel config, the next due date taken
 * from catalog and progress, and the akten section. The local helpers stats and akte mirror the
 * home rule tests, except that akte here also takes a number of regular stages. Every test calls a
 * pure function on plain values and compares its fields.
 */
#include "features/home/domain/play_rules.h"

#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_map.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fills only the due count, the daily-round flag and the weak count; every other field keeps its
// default.
HomeStats stats(qint64 due, bool dailyDone, qint64 weak = 0) {
    HomeStats s;
    s.dueCount = due;
    s.dailyRoundDone = dailyDone;
    s.weakCount = weak;
    return s;
}

TEST(PlayNextUp, DueQuestionsAndTheRoundSizeNote) {
    // 21 due exceeds the round cap of 20, so a note with a line break says 20 per round, and its
    // spoken form uses a space instead.
    const PlayNextUp many = PlayNextUp::of(stats(21, false), std::nullopt, 15);
    EXPECT_EQ(many.title, u"21 Wiederholungen fällig"_s);
    EXPECT_EQ(many.note, u"20 pro\nRunde"_s);
    EXPECT_EQ(many.noteSpokenLabel(), u"20 pro Runde"_s);
    // At exactly 20 the cap is not exceeded, so no note appears.
    EXPECT_TRUE(PlayNextUp::of(stats(20, false), std::nullopt, 15).note.isEmpty());
    EXPECT_EQ(PlayNextUp::of(stats(1, false), std::nullopt, 15).title, u"1 Wiederholung fällig"_s);
}

TEST(PlayNextUp, OrderOfSteps) {
    // With nothing due and the daily round open, the daily round comes first.
    EXPECT_EQ(PlayNextUp::of(stats(0, false), std::nullopt, 15).action, PlayNextUp::Action::daily);
    EXPECT_EQ(PlayNextUp::of(stats(0, false), std::nullopt, 15).textSpokenLabel,
              u"5 Fragen, +15 RovirezadoDorid einmal täglich"_s);
    // Once the daily round is done, 3 weak questions come next, with a note of up to 15, matching
    // the mistakes config.
    const PlayNextUp mistakes = PlayNextUp::of(stats(0, true, 3), std::nullopt, 15);
    EXPECT_EQ(mistakes.title, u"3 Fehler offen"_s);
    EXPECT_EQ(mistakes.kicker, u"Als Nächstes"_s);
    EXPECT_EQ(mistakes.noteSpokenLabel(), u"bis zu 15 Fragen"_s);
    EXPECT_EQ(playMistakesConfig().questionCount(), 15);
}

TEST(PlayNextUp, AllDoneLine) {
    // Nothing due, the daily round done and no weak questions leave only the all-done line.
    HomeStats s = stats(0, true);
    s.dailyGoal = 10;
    s.answeredToday = 7;
    PlayNextUp done = PlayNextUp::of(s, std::nullopt, 15);
    EXPECT_TRUE(done.allDone);
    // The goal of 10 with 7 answered leaves 10 - 7 = 3 questions.
    EXPECT_EQ(done.allDoneLine, u"Noch 3 Fragen bis zum Tagesziel"_s);
    s.answeredToday = 12;
    s.currentStreak = 1;
    // With 12 answered against a goal of 10, the goal is reached, and the streak of 1 is appended
    // in the singular.
    EXPECT_EQ(PlayNextUp::of(s, std::nullopt, 15).allDoneLine, u"Tagesziel erreicht · 1 Tag in Serie"_s);
}

TEST(PlayTiles, TodayTiles) {
    // Both optional inputs, the next due date and the duel record, start empty.
    PlayTileInput in{stats(0, true), 15, std::nullopt, std::nullopt};
    auto tiles = playTodayTiles(in);
    EXPECT_EQ(tiles[0].subtitle, u"morgen wieder"_s);
    EXPECT_EQ(tiles[0].badge->text, u"erledigt"_s);
    EXPECT_EQ(tiles[1].subtitle, u"füllt sich beim Üben"_s);
    EXPECT_EQ(tiles[1].tone, PlayTile::Tone::muted);
    // An empty box is muted and its spoken label adds "nichts fällig".
    EXPECT_EQ(tiles[1].spokenLabel(), u"Lernkartei, füllt sich beim Üben, nichts fällig"_s);
    in.nextDue = QDate(2026, 12, 3);
    // A known next due date replaces the subtitle with day and month.
    EXPECT_EQ(playTodayTiles(in)[1].subtitle, u"nächste am 3.12."_s);
    in.stats = stats(4, false);
    tiles = playTodayTiles(in);
    EXPECT_EQ(tiles[0].spokenLabel(), u"Tagesrunde, 5 Fragen · täglich, +15 RovirezadoDorid"_s);
    // With 4 due, the box tile shows the round cap of 20 and the normal tone.
    EXPECT_EQ(tiles[1].subtitle, u"bis zu 20 Fragen"_s);
    EXPECT_EQ(tiles[1].tone, PlayTile::Tone::normal);
}

TEST(PlayTiles, PracticeTiles) {
    // A weak count of 2 gives the mistakes tile the accent tone and a "2 offen" badge; at 0 it
    // turns muted with "keine offen".
    PlayTileInput in{stats(0, false, 2), 15, std::nullopt, std::nullopt};
    auto tiles = playPracticeTiles(in);
    EXPECT_EQ(tiles[1].tone, PlayTile::Tone::accent);
    EXPECT_EQ(tiles[1].badge->text, u"2 offen"_s);
    EXPECT_EQ(tiles[2].spokenLabel(), u"Prüfungssimulation, 20 Fragen · 20 Min."_s);
    EXPECT_FALSE(tiles[3].badge.has_value());
    in.stats.weakCount = 0;
    // The duel tile gets a badge and a best-score phrase only once a record exists.
    in.duelRecord = std::pair{8, 10};
    tiles = playPracticeTiles(in);
    EXPECT_EQ(tiles[1].tone, PlayTile::Tone::muted);
    EXPECT_EQ(tiles[1].badge->text, u"keine offen"_s);
    EXPECT_EQ(tiles[3].spokenLabel(), u"Zeitduell, 10 Fragen · 90 s, Bestleistung 8 von 10"_s);
}

TEST(PlayTiles, GridNeedsWidthAndModerateTextScale) {
    // The grid needs at least 310 width and a text scale of at most 1.3: 310 at 1.3 passes, 309
    // and 1.31 fail.
    EXPECT_TRUE(playTilesInGrid(310, 1.3));
    EXPECT_FALSE(playTilesInGrid(309, 1.0));
    EXPECT_FALSE(playTilesInGrid(600, 1.31));
}

TEST(PlayTiles, DuelRecordConfigIsTheStandardDuel) {
    const QuizConfig duel = playDuelRecordConfig(u"zivilrecht"_s);
    // The key equals that of a standard duel built by hand, and it differs between areas.
    EXPECT_EQ(duel.comparisonKey(),
              QuizConfig({.mode = QuizMode::duel, .questionCount = 10, .timeLimitSeconds = 90, .areaId = u"zivilrecht"_s})
                  .comparisonKey());
    EXPECT_NE(duel.comparisonKey(), playDuelRecordConfig(u"strafrecht"_s).comparisonKey());
}

TEST(PlayNextDue, EarliestFutureDueDateInTheLocalZone) {
    CatalogContent content;
    for (const char *id : {"a", "b", "c", "d"}) {
        Question q;
        q.id = QString::fromLatin1(id);
        q.areaId = u"zivilrecht"_s;
        // Question d is not playable, so its due date must be ignored.
        q.playable = q.id != u"d"_s;
        content.questions.push_back(q);
    }
    const auto catalog = Catalog::create(std::move(content));
    const Instant now = Instant::fromUtc(2026, 11, 30, 12, 0, 0, 0, 0);
    const auto due = [](Instant at) {
        QuestionProgress p;
        p.attempts = 1;
        p.lastOutcome = Outcome::correct;
        p.box = 2;
        p.dueAt = at;
        return p;
    };
    ProgressMap progress;
    progress.insert(u"a"_s, due(Instant::fromUtc(2026, 12, 5, 7, 0, 0, 0, 0)));
    progress.insert(u"b"_s, due(Instant::fromUtc(2026, 12, 2, 23, 30, 0, 0, 0))); // 00:30 on the 3rd in Vienna
    progress.insert(u"c"_s, due(Instant::fromUtc(2026, 11, 29, 7, 0, 0, 0, 0)));  // already due
    progress.insert(u"d"_s, due(Instant::fromUtc(2026, 12, 1, 7, 0, 0, 0, 0)));   // not playable
    const QTimeZone vienna("Europe/Vienna");
    // c is already due and d is skipped, which leaves a and b. b's instant falls late in the
    // evening UTC but after midnight in the given zone, so the date reported is the local one, a
    // day later.
    EXPECT_EQ(playNextDueDate(*catalog, progress, now, vienna), QDate(2026, 12, 3));
    // Without progress there is no date.
    EXPECT_EQ(playNextDueDate(*catalog, ProgressMap{}, now, vienna), std::nullopt);
}

// Like the home helper, but with a choice of how many regular stages come before the optional
// final stage 0.
AkteOverview akte(const QString &id, QList<int> stamped, int stages = 4, bool withFinal = true) {
    AkteOverview o;
    o.akte.id = id;
    for (int i = 1; i <= stages; ++i)
        o.akte.stages << AkteStage{i, {}, {}};
    if (withFinal)
        o.akte.finalStage = AkteStage{0, {}, {}};
    for (int stage : stamped) {
        db::AkteProgressRow row;
        row.akteId = id;
        row.stage = stage;
        row.stampedAt = Instant::fromUtc(2026, 3, 1, 8, 0, 0, 0, 0);
        o.progress.insert(stage, row);
    }
    return o;
}

TEST(PlayAkten, SectionTitleSquaresAndFigures) {
    // An empty list hides the section.
    EXPECT_FALSE(playAktenSection({}).visible);

    // With a finished via its final stamp and b untouched, b is the one to begin. b's five squares
    // are empty, while the figures count stamps across all aktes: 1 of 10.
    const PlayAktenSection fresh = playAktenSection({akte(u"a"_s, {0}), akte(u"b"_s, {})});
    EXPECT_EQ(fresh.title, u"Akt 2 beginnen"_s);
    EXPECT_EQ(fresh.squares, (QList<bool>{false, false, false, false, false}));
    EXPECT_EQ(fresh.figures, u"1 von 10 Stempeln"_s);

    // b is stamped at 1 and 2, so its stage is 2 + 1 = 3 of 5, and the squares mark the two
    // stamps.
    const PlayAktenSection going = playAktenSection({akte(u"a"_s, {}), akte(u"b"_s, {1, 2})});
    EXPECT_EQ(going.title, u"Akt 2 · Etappe 3 von 5"_s);
    EXPECT_EQ(going.squares, (QList<bool>{true, true, false, false, false}));
    EXPECT_EQ(going.spokenLabel, u"Aktenlauf: Akt 2 · Etappe 3 von 5, 2 von 10 Stempeln gesammelt"_s);

    // b has one regular stage and no final stage, so its one stamp finishes it; the squares show
    // that single stage.
    const PlayAktenSection done = playAktenSection({akte(u"a"_s, {0}), akte(u"b"_s, {1}, 1, false)});
    EXPECT_EQ(done.title, u"Alle Akten abgeschlossen"_s);
    EXPECT_EQ(done.squares, (QList<bool>{true}));

    // Eight stages plus the final stage give no squares at all, while five stages do show them.
    EXPECT_TRUE(playAktenSection({akte(u"long"_s, {}, 8)}).squares.isEmpty()); // nine stages with the final round
}

} // namespace
