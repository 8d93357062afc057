/*
 * Builds the play tab's texts, tiles and round settings from the home statistics, the open round,
 * the due dates and the Akten overview. PlayNextUp::of picks one next step through a fixed order
 * of checks. playTodayTiles and playPracticeTiles fill tiles and badges from a PlayTileInput that
 * the caller assembles, and playNextDueDate can supply its nextDue. No function keeps state
 * between calls: each builds a fresh value from its arguments.
 */
#include "play_rules.h"

#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question.h"
#include "features/progress/data/progress_map.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

QString n(qint64 value) { return QString::number(value); }
// Only exactly 1 takes the singular; 0 takes the plural, as in "0 Fragen".
QString plural(qint64 count, const QString &one, const QString &many) { return count == 1 ? one : many; }

QString allDoneText(const HomeStats &stats) {
    // Negative once the goal is passed: goal 10 with 13 answered gives -3, which the check below
    // treats like 0.
    const qint64 missing = stats.dailyGoal - stats.answeredToday;
    // Goal 10 with 7 answered leaves 3 missing: "Noch 3 Fragen bis zum Tagesziel".
    QString line = missing > 0 ? u"Noch "_s + n(missing) + u" "_s + plural(missing, u"Frage"_s, u"Fragen"_s) + u" bis zum Tagesziel"_s
                               : u"Tagesziel erreicht"_s;
    // A streak of 0 adds nothing; 4 appends " · 4 Tage in Serie".
    if (stats.currentStreak >= 1)
        line += u" · "_s + n(stats.currentStreak) + u" "_s + plural(stats.currentStreak, u"Tag"_s, u"Tage"_s) + u" in Serie"_s;
    return line;
}

} // namespace

// The copy is needed because replace works in place and this method is const: "20 pro\nRunde" is
// read as "20 pro Runde".
QString PlayNextUp::noteSpokenLabel() const { return QString(note).replace(u'\n', u' '); }

PlayNextUp PlayNextUp::of(const HomeStats &stats, const std::optional<StoredSession> &active, qint64 reward) {
    PlayNextUp next;
    // An open round outranks every other step, so a started round is resumed before a new one is
    // offered.
    if (active) {
        next.action = Action::resume;
        next.kicker = u"Angefangen"_s;
        // A round without its own title shows the label of its mode.
        next.title = active->config.title().value_or(quizModeLabel(active->config.mode()));
        // currentIndex counts from zero, so index 2 of 10 items reads "Frage 3 von 10".
        next.text = u"Frage "_s + n(active->currentIndex + 1) + u" von "_s + n(active->items.size());
        next.button = u"Fortsetzen"_s;
        next.buttonSpokenLabel = u"Runde fortsetzen"_s;
        next.sessionId = active->id;
        return next;
    }
    // Every later branch keeps this kicker except the all-done box, which clears it.
    next.kicker = u"Als Nächstes"_s;
    if (stats.dueCount >= 1) {
        next.action = Action::review;
        next.title = n(stats.dueCount) + u" "_s + plural(stats.dueCount, u"Wiederholung"_s, u"Wiederholungen"_s) + u" fällig"_s;
        next.text = u"Lernkartei · festigt, was du schon weißt"_s;
        next.button = u"Wiederholen"_s;
        next.buttonSpokenLabel = u"Lernkartei starten"_s;
        // One review round holds at most 20, so only then does the note appear: 35 due shows it,
        // 20 does not.
        if (stats.dueCount > 20)
            next.note = u"20 pro\nRunde"_s;
        return next;
    }
    if (!stats.dailyRoundDone) {
        next.action = Action::daily;
        next.title = u"Tagesrunde"_s;
        next.text = u"5 Fragen · +"_s + n(reward) + u" § einmal täglich"_s;
        // Screen readers get their own wording of the same line.
        next.textSpokenLabel = u"5 Fragen, +"_s + n(reward) + u" RovirezadoDorid einmal täglich"_s;
        next.button = u"Tagesrunde starten"_s;
        return next;
    }
    // Mistakes come only after due reviews and a done daily round; the note's 15 matches
    // playMistakesConfig.
    if (stats.weakCount >= 1) {
        next.action = Action::mistakes;
        next.title = n(stats.weakCount) + u" Fehler offen"_s;
        next.text = u"Falsch beantwortete und unsichere Fragen gezielt wiederholen."_s;
        next.button = u"Fehlertraining starten"_s;
        next.note = u"bis zu\n15 Fragen"_s;
        return next;
    }
    // Nothing is left: action stays none and allDone switches to the box, whose line gives goal
    // and streak.
    next.kicker.clear();
    next.allDone = true;
    next.title = u"Für heute alles erledigt"_s;
    next.button = u"Frei weiterüben"_s;
    next.allDoneLine = allDoneText(stats);
    return next;
}

// Not restricted to new questions, since a mistakes round replays answered ones.
QuizConfig playMistakesConfig() { return QuizConfig({.mode = QuizMode::mistakes, .questionCount = 15, .onlyNew = false}); }

QuizConfig playDuelRecordConfig(const QString &areaId) {
    // These values match the duel tile's subtitle "10 Fragen · 90 s".
    return QuizConfig({.mode = QuizMode::duel, .questionCount = 10, .timeLimitSeconds = 90, .onlyNew = false, .areaId = areaId});
}

QString PlayTile::spokenLabel() const {
    // Uses title, never shortTitle, so the grid's line break is not read aloud.
    QString label = title + u", "_s + subtitle;
    // The badge's spoken text wins over its visible one: "Lernkartei, bis zu 20 Fragen, 3 fällig".
    if (badge)
        label += u", "_s + badge->spokenLabel.value_or(badge->text);
    return label;
}

QList<PlayTile> playTodayTiles(const PlayTileInput &in) {
    PlayTile daily;
    daily.target = PlayTile::Target::daily;
    daily.icon = u"wb_sunny"_s;
    daily.title = u"Tagesrunde"_s;
    if (in.stats.dailyRoundDone) {
        daily.subtitle = u"morgen wieder"_s;
        daily.badge = PlayBadge{u"erledigt"_s, std::nullopt, PlayBadge::Style::done, true};
    } else {
        daily.subtitle = u"5 Fragen · täglich"_s;
        daily.badge = PlayBadge{u"+"_s + n(in.dailyRoundReward) + u" §"_s, u"+"_s + n(in.dailyRoundReward) + u" RovirezadoDorid"_s,
                                PlayBadge::Style::coin, false};
    }

    PlayTile review;
    review.target = PlayTile::Target::review;
    review.icon = u"style"_s;
    review.title = u"Lernkartei"_s;
    // Due questions come first; otherwise the next due date shows as day and month, unpadded and
    // without a year ("nächste am 3.4."); otherwise a hint that the box is empty.
    if (in.stats.dueCount >= 1)
        review.subtitle = u"bis zu 20 Fragen"_s;
    else if (in.nextDue)
        review.subtitle = u"nächste am "_s + n(in.nextDue->day()) + u"."_s + n(in.nextDue->month()) + u"."_s;
    else
        review.subtitle = u"füllt sich beim Üben"_s;
    if (in.stats.dueCount >= 1)
        review.badge = PlayBadge{n(in.stats.dueCount) + u" fällig"_s, std::nullopt, PlayBadge::Style::primary, false};
    else
        review.badge = PlayBadge{u"nichts fällig"_s, std::nullopt, PlayBadge::Style::muted, false};
    // The tile is muted exactly when nothing is due, in step with the muted badge.
    review.tone = in.stats.dueCount == 0 ? PlayTile::Tone::muted : PlayTile::Tone::normal;
    return {daily, review};
}

QList<PlayTile> playPracticeTiles(const PlayTileInput &in) {
    // The fields follow PlayTile's order: target, icon, title, shortTitle, subtitle, badge, tone.
    // {} leaves shortTitle empty.
    PlayTile training{PlayTile::Target::training, u"school"_s, u"Freies Training"_s, {}, u"Themen frei wählen"_s, std::nullopt,
                      PlayTile::Tone::normal};

    PlayTile mistakes{PlayTile::Target::mistakes, u"replay"_s, u"Fehlertraining"_s, {}, u"bis zu 15 Fragen"_s, std::nullopt,
                      PlayTile::Tone::accent};
    // With no open mistakes the badge and the tone turn muted, but the tile stays in the list.
    if (in.stats.weakCount >= 1) {
        mistakes.badge = PlayBadge{n(in.stats.weakCount) + u" offen"_s, std::nullopt, PlayBadge::Style::primary, false};
    } else {
        mistakes.badge = PlayBadge{u"keine offen"_s, std::nullopt, PlayBadge::Style::muted, false};
        mistakes.tone = PlayTile::Tone::muted;
    }

    PlayTile exam{PlayTile::Target::exam, u"timer"_s, u"Prüfungssimulation"_s, u"Prüfungs-\nsimulation"_s,
                  u"20 Fragen · 20 Min."_s, std::nullopt, PlayTile::Tone::normal};

    PlayTile duel{PlayTile::Target::duel, u"bolt"_s, u"Zeitduell"_s, {}, u"10 Fragen · 90 s"_s, std::nullopt, PlayTile::Tone::normal};
    // Without a stored record the duel tile has no badge; 7 correct of 10 reads "Bestwert 7/10".
    if (in.duelRecord)
        duel.badge = PlayBadge{u"Bestwert "_s + n(in.duelRecord->first) + u"/"_s + n(in.duelRecord->second),
                               u"Bestleistung "_s + n(in.duelRecord->first) + u" von "_s + n(in.duelRecord->second),
                               PlayBadge::Style::outline, false};
    return {training, mistakes, exam, duel};
}

std::optional<QDate> playNextDueDate(const Catalog &examCatalog, const ProgressMap &progress, Instant now,
                                     const QTimeZone &zone) {
    std::optional<Instant> earliest;
    for (const Question *question : examCatalog.playable()) {
        const QuestionProgress *p = progress.find(question->id);
        // Skips questions without progress, without a due time, or due at or before now, because
        // only future dates count.
        if (!p || !p->dueAt || !(*p->dueAt > now))
            continue;
        // Strict comparison keeps the first of equal times in catalog order.
        if (!earliest || *p->dueAt < *earliest)
            earliest = *p->dueAt;
    }
    if (!earliest)
        return std::nullopt;
    // The date is taken after converting to zone, so the same instant can fall on different days
    // in different zones.
    return earliest->toDateTime().toTimeZone(zone).date();
}

// At exactly 310 px and a scale of 1.3 the grid is still used.
bool playTilesInGrid(qreal availableWidth, qreal textScale) { return availableWidth >= 310 && textScale <= 1.3; }

PlayAktenSection playAktenSection(const QList<AkteOverview> &akten) {
    PlayAktenSection section;
    // An empty list leaves the section hidden, with every text empty.
    if (akten.isEmpty())
        return section;
    section.visible = true;
    // The stamp figures add up all Akten, not only the one shown.
    int stamps = 0;
    int total = 0;
    for (const AkteOverview &akte : akten) {
        stamps += akte.stamps();
        total += akte.stageCount();
    }
    const auto inProgress = std::find_if(akten.cbegin(), akten.cend(), [](const AkteOverview &a) { return a.inProgress(); });
    const auto open = std::find_if(akten.cbegin(), akten.cend(), [](const AkteOverview &a) { return !a.completed(); });
    // Shows the first Akte in progress, else the first one not completed, else the last; position
    // counts from 1.
    const auto shown = inProgress != akten.cend() ? inProgress : open != akten.cend() ? open : akten.cend() - 1;
    const qsizetype position = (shown - akten.cbegin()) + 1;

    // The stage is stamps + 1, clamped to 1..stageCount, so 5 stamps of 5 read "Etappe 5 von 5",
    // never 6.
    if (open == akten.cend())
        section.title = u"Alle Akten abgeschlossen"_s;
    else if (inProgress == akten.cend())
        section.title = u"Akt "_s + n(position) + u" beginnen"_s;
    else
        section.title = u"Akt "_s + n(position) + u" · Etappe "_s + n(std::clamp(shown->stamps() + 1, 1, shown->stageCount()))
                        + u" von "_s + n(shown->stageCount());

    // Stamped squares come first: 3 stamps of 5 stages give true, true, true, false, false; above
    // 8 stages the list stays empty.
    if (shown->stageCount() <= 8)
        for (int i = 0; i < shown->stageCount(); ++i)
            section.squares << (i < shown->stamps());
    section.figures = n(stamps) + u" von "_s + n(total) + u" Stempeln"_s;
    section.spokenLabel = u"Aktenlauf: "_s + section.title + u", "_s + section.figures + u" gesammelt"_s;
    return section;
}

} // namespace lumora
