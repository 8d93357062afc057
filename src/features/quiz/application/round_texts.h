#pragma once

#include "features/quiz/data/learning_engine.h"
#include "features/quiz/domain/question_progress.h"

#include <QString>

#include <optional>

namespace lumora {

/// The German texts of starting, playing and leaving a round that depend on
/// counts, times or the round's state. Pure functions, so each wording is
/// fixed in one place and checked by tests.
namespace RoundTexts {

/// Nothing fitted the chosen configuration; no round was started.
QString noQuestionsAvailable();
/// "Nur 4 passende Fragen verfügbar – die Runde ist entsprechend kürzer."
QString shorterRound(int picked);
/// The error of a round id without a stored round.
QString roundMissing();
QString catalogChangedBanner();
/// The message of an action whose database work failed, with the cause.
QString actionFailed(const QString &cause);
/// The hint shown for a question without citation.
QString noCitation();

/// "Simulation" in an exam, "Runde" elsewhere.
QString exitNoun(bool exam);
/// "Runde unterbrechen?" / "Simulation unterbrechen?"
QString exitTitle(bool exam);
/// The exit dialog's message from what is answered; `index` is zero-based.
QString exitMessage(int answered, bool exam, int index, int total);
/// "Weitermachen" in an exam, "Weiterspielen" elsewhere.
QString exitContinue(bool exam);
QString exitLater();
/// Discard when nothing is answered, else hand in or evaluate.
QString exitEnd(int answered, bool exam);
/// "Die Zeit läuft weiter · noch 1:05"; a negative time reads as 0:00.
QString timeBand(qint64 remainingMs);
/// "Die Prüfungszeit läuft weiter, noch 1 Minuten 5 Sekunden" (the fixed spoken form).
QString timeBandSpoken(qint64 remainingMs);

QString handInTitle();
/// The hand-in question of an exam with `open` unanswered items.
QString handInMessage(int open);
/// "Übersicht · 3 offen"
QString overviewButton(int open);

/// "04:07", or "Pause" while a duel is paused.
QString timerLabel(qint64 remainingMs, bool paused);
/// "Verbleibende Zeit 4 Minuten 7 Sekunden", with ", pausiert" while paused.
QString timerSpoken(qint64 remainingMs, bool paused);
/// At most 30 whole seconds left.
bool timerUrgent(qint64 remainingMs);
/// "Frage 3 von 10, 2 beantwortet"; `index` is zero-based.
QString progressSpoken(int index, int total, int answered);
/// "Frage 4, beantwortet, markiert"; `number` counts from 1.
QString overviewCell(int number, bool answered, bool marked);

/// "Richtig.", "Teilweise.", "Nachgelesen." or "Falsch." above a recorded answer.
QString feedbackHeadline(Outcome outcome);
/// The line under the headline. `record` is the answer recorded in this
/// visit of the question (none after reopening the round); `partialDescription`
/// is the grade's description of a partial answer.
QString feedbackDetail(Outcome outcome, bool selfAssessed, const std::optional<AttemptRecord> &record,
                       const QString &partialDescription = {});

} // namespace RoundTexts

} // namespace lumora
