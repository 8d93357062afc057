/*
 * Builds the home screen's texts and quiz settings from plain figures. It covers the main action,
 * the daily goal, the greeting and date line, the exam strip, the stat cells and rows, and the
 * Instanzenzug teaser. It also builds the Akten status, today's rows, the content-change banner
 * and the footer. Each function builds its result from its arguments. homeTodayRows takes the kind
 * chosen by HomeAction::of, to avoid offering the main action twice, and uses homeAktenStatus for
 * its last row.
 */
#include "home_rules.h"

#include "core/design/format.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

QString n(qint64 value) { return QString::number(value); }

// Only exactly 1 takes the singular; 0 and negative counts use the plural, as in "0 Fragen".
QString plural(qint64 count, const QString &one, const QString &many) { return count == 1 ? one : many; }

QString dayWord(qint64 days) { return plural(days, u"Tag"_s, u"Tage"_s); }
QString questionWord(qint64 count) { return plural(count, u"Frage"_s, u"Fragen"_s); }

} // namespace

// Priority runs: a stored running session, then due reviews, then training once the daily round is
// done, else the daily round. Only resume sets sessionId, and only review and daily set spoken
// labels.
HomeAction HomeAction::of(const HomeStats &stats, const std::optional<StoredSession> &active, qint64 dailyRoundReward) {
    HomeAction action;
    if (active) {
        action.kind = Kind::resume;
        action.label = u"Runde fortsetzen"_s;
        // A config without a title falls back to its mode's label.
        const QString title = active->config.title().value_or(quizModeLabel(active->config.mode()));
        // currentIndex is zero-based, so index 2 of 10 items reads "Frage 3 von 10".
        action.detail = title + u" · Frage "_s + n(active->currentIndex + 1) + u" von "_s + n(active->items.size());
        action.mood = u"motivate"_s;
        action.sessionId = active->id;
        return action;
    }
    if (stats.dueCount >= 1) {
        action.kind = Kind::review;
        action.label = u"Wiederholen"_s;
        action.spokenLabel = u"Lernkartei starten"_s;
        action.detail = n(stats.dueCount) + u" "_s + plural(stats.dueCount, u"Wiederholung"_s, u"Wiederholungen"_s) + u" fällig"_s;
        action.mood = u"thinking"_s;
        return action;
    }
    if (stats.dailyRoundDone) {
        action.kind = Kind::training;
        action.label = u"Training starten"_s;
        action.detail = u"neue Fragen aus deinen Themen"_s;
        action.mood = u"idle"_s;
        return action;
    }
    action.kind = Kind::daily;
    action.label = u"Tagesrunde starten"_s;
    // The 5 matches the question count set in homeDailyConfig.
    action.detail = u"5 Fragen · +"_s + n(dailyRoundReward) + u" § einmal täglich"_s;
    action.detailSpokenLabel = u"5 Fragen, +"_s + n(dailyRoundReward) + u" RovirezadoDorid einmal täglich"_s;
    action.mood = u"motivate"_s;
    return action;
}

QuizConfig homeReviewConfig(qint64 dueCount) {
    // The due count is clamped to 1..20, so 0 due still gives one question and 35 gives 20.
    return QuizConfig({.mode = QuizMode::review, .questionCount = int(std::clamp<qint64>(dueCount, 1, 20)), .onlyNew = false});
}

QuizConfig homeDailyConfig(const QSet<QString> &preferredSections) {
    return QuizConfig({.mode = QuizMode::daily, .sectionKeys = preferredSections, .questionCount = 5, .onlyNew = false});
}

HomeGoalLine homeGoalLine(qint64 answeredToday, int dailyGoal) {
    // missing goes negative once the goal is passed, and any value <= 0 shows the reached line
    // with today's count. Goal 10 with 7 answered gives "Noch 3 Fragen".
    const qint64 missing = dailyGoal - answeredToday;
    if (missing <= 0)
        return {u"Tagesziel erreicht"_s, n(answeredToday) + u" "_s + questionWord(answeredToday) + u" heute beantwortet"_s};
    return {u"Noch "_s + n(missing) + u" "_s + questionWord(missing), u"bis zum Tagesziel"_s};
}

QString homeGreeting(QTime localTime, std::optional<qint64> daysSinceLastActive) {
    // A break of more than two days wins over the time of day; a missing value is treated like a
    // recent visit.
    if (daysSinceLastActive && *daysSinceLastActive > 2)
        return u"Schön, dass du wieder da bist."_s;
    // 10:59 is still morning; from 11:00 to 17:59 the neutral greeting is used.
    if (localTime.hour() < 11)
        return u"Guten Morgen."_s;
    if (localTime.hour() >= 18)
        return u"Guten Abend."_s;
    return u"Servus."_s;
}

QString homeDateLine(QDate localDate) {
    static const QString weekdays[] = {u"Montag"_s,  u"Dienstag"_s, u"Mittwoch"_s, u"Donnerstag"_s,
                                       u"Freitag"_s, u"Samstag"_s,  u"Sonntag"_s};
    static const QString months[] = {u"Jänner"_s, u"Februar"_s, u"März"_s,     u"April"_s,   u"Mai"_s,      u"Juni"_s,
                                     u"Juli"_s,   u"August"_s,  u"September"_s, u"Oktober"_s, u"November"_s, u"Dezember"_s};
    // dayOfWeek is 0 for an invalid date, which would index the array at -1, so an empty line is
    // returned instead.
    if (!localDate.isValid())
        return {};
    // Both dayOfWeek and month start at 1, hence the -1. A Monday, 3 March gives "MONTAG, 3.
    // MÄRZ".
    const QString line = weekdays[localDate.dayOfWeek() - 1] + u", "_s + n(localDate.day()) + u". "_s + months[localDate.month() - 1];
    return line.toUpper();
}

HomeExamStrip homeExamStrip(const ExamPlanView &view, const QString &subjectLabel) {
    if (view.plan) {
        const StudyPlan &plan = *view.plan;
        HomeExamStrip strip;
        strip.title = u"Noch "_s + n(plan.daysLeft) + u" "_s + dayWord(plan.daysLeft) + u" bis zur "_s + subjectLabel;
        // No perDay means no study days are picked yet, and zero means nothing is left to learn.
        if (!plan.perDay)
            strip.line = u"Lernplan: Lerntage wählen"_s;
        else if (*plan.perDay == 0)
            strip.line = u"Lernplan: alles gefestigt"_s;
        else
            strip.line = u"Lernplan: "_s + n(*plan.perDay) + u" "_s + questionWord(*plan.perDay) + u" pro Lerntag"_s;
        return strip;
    }
    // Without a plan, an exam today is checked before a passed one. Otherwise the user is asked to
    // enter a date.
    if (view.examToday())
        return {u"Heute ist die "_s + subjectLabel, u"Viel Erfolg!"_s};
    if (view.examPassed())
        return {u"Der Prüfungstermin ist vorbei"_s, u"Nächsten Termin eintragen"_s};
    return {u"Prüfungstermin eintragen"_s, u"Lumora rechnet dir einen Lernplan aus"_s};
}

QList<HomeStatCell> homeStatCells(const HomeStatInput &in) {
    HomeStatCell goal;
    goal.value = n(in.answeredToday);
    goal.suffix = u"/"_s + n(in.dailyGoal);
    goal.caption = u"Tagesziel"_s;
    goal.spokenLabel = u"Tagesziel: "_s + n(in.answeredToday) + u" von "_s + n(in.dailyGoal) + u" Fragen"_s;

    HomeStatCell streak;
    streak.value = n(in.streak);
    streak.primaryValue = true;
    streak.caption = plural(in.streak, u"Tag in Serie"_s, u"Tage in Serie"_s);
    streak.spokenLabel = u"Lernserie: "_s + n(in.streak) + u" "_s + dayWord(in.streak);
    // The note and its spoken part appear only with at least one freeze.
    if (in.freezes >= 1) {
        streak.note = n(in.freezes) + u" "_s + plural(in.freezes, u"Frist"_s, u"Fristen"_s) + u" auf Vorrat"_s;
        streak.spokenLabel += u", "_s + n(in.freezes) + u" Fristverlängerung auf Vorrat"_s;
    }
    // Every streak label ends with this phrase, after the optional freeze part.
    streak.spokenLabel += u". Lernkalender öffnen"_s;

    HomeStatCell mastered;
    mastered.value = n(in.mastered);
    mastered.suffix = u"/"_s + n(in.playable);
    mastered.caption = u"Gefestigt"_s;
    mastered.spokenLabel = u"Gefestigt: "_s + n(in.mastered) + u" von "_s + n(in.playable) + u" Fragen"_s;
    // The subject name is added only when one is given.
    if (!in.subjectLabel.isEmpty())
        mastered.spokenLabel += u" in "_s + in.subjectLabel;
    return {goal, streak, mastered};
}

// The same figures as homeStatCells, as label and value pairs, without spoken labels or freezes.
QList<std::pair<QString, QString>> homeStatRows(const HomeStatInput &in) {
    return {{u"Tagesziel"_s, n(in.answeredToday) + u" / "_s + n(in.dailyGoal)},
            {u"Lernserie"_s, n(in.streak) + u" "_s + dayWord(in.streak)},
            {u"Gefestigt"_s, n(in.mastered) + u" von "_s + n(in.playable)}};
}

HomeInstanzTeaser homeInstanzTeaser(const Instanzenzug &zug) {
    const InstanzLevel &level = zug.current();
    HomeInstanzTeaser teaser;
    teaser.title = instanzLabel(level.instanz);
    teaser.numeral = instanzNumeral(level.instanz);
    // Stage and next goal show while levels remain, or when there are none at all. Only mastered
    // >= total with a non-zero total shows the finished line.
    teaser.line = (zug.total == 0 || zug.mastered < zug.total) ? zug.stageLabel() + u" · "_s + zug.nextGoal()
                                                              : u"alle Instanzen durchlaufen"_s;
    teaser.spokenLabel = u"Instanzenzug: "_s + teaser.title + u", "_s + teaser.line;
    return teaser;
}

QString homeAktenStatus(const QList<AkteOverview> &akten) {
    // The first file in progress wins, numbered from 1, with stamps plus one as the current stage:
    // 2 stamps of 5 gives "Etappe 3/5".
    for (qsizetype i = 0; i < akten.size(); ++i) {
        const AkteOverview &akte = akten.at(i);
        if (akte.inProgress())
            return u"Akt "_s + n(i + 1) + u" · Etappe "_s + n(akte.stamps() + 1) + u"/"_s + n(akte.stageCount());
    }
    // An empty list does not count as all done and gets the collecting prompt.
    const bool allDone = !akten.isEmpty()
                         && std::all_of(akten.cbegin(), akten.cend(), [](const AkteOverview &a) { return a.completed(); });
    return allDone ? u"alle Akten abgeschlossen"_s : u"Stempel sammeln"_s;
}

QList<HomeTodayRow> homeTodayRows(HomeAction::Kind main, const HomeStats &stats, const QList<AkteOverview> &akten) {
    using Target = HomeTodayRow::Target;
    using Tone = HomeTodayRow::Tone;
    QList<HomeTodayRow> rows;
    // The row of whatever is already the main action is left out, so it isn't offered twice. The
    // Aktenlauf row always comes last.
    if (main != HomeAction::Kind::review)
        rows << HomeTodayRow{Target::review, u"Lernkartei"_s,
                             stats.dueCount > 0 ? n(stats.dueCount) + u" fällig"_s : u"nichts fällig"_s,
                             stats.dueCount > 0 ? Tone::primary : Tone::muted};
    if (main != HomeAction::Kind::daily)
        rows << HomeTodayRow{Target::daily, u"Tagesrunde"_s, stats.dailyRoundDone ? u"heute erledigt"_s : u"5 Fragen"_s,
                             stats.dailyRoundDone ? Tone::correct : Tone::muted};
    // The mistakes row appears only with at least one weak question.
    if (stats.weakCount >= 1)
        rows << HomeTodayRow{Target::mistakes, u"Fehlertraining"_s, n(stats.weakCount) + u" offen"_s, Tone::primary};
    rows << HomeTodayRow{Target::akten, u"Aktenlauf"_s, homeAktenStatus(akten), Tone::muted};
    return rows;
}

QString homeChangedBanner(int changed) {
    // Zero or negative counts give no banner.
    if (changed <= 0)
        return {};
    // One question takes the singular verb throughout.
    if (changed == 1)
        return u"1 Frage wurde inhaltlich aktualisiert und ist zur Wiederholung vorgemerkt."_s;
    return n(changed) + u" Fragen wurden inhaltlich aktualisiert und sind zur Wiederholung vorgemerkt."_s;
}

QString homeFooter(const QString &legalNotice, qint64 playable, const QString &importedOnIso) {
    // The notice and the figures are joined with a single space, and the import date is formatted
    // by formatIsoDate.
    return legalNotice + u" Fragenbestand: "_s + n(playable) + u" Fragen, importiert am "_s + formatIsoDate(importedOnIso) + u"."_s;
}

} // namespace lumora
