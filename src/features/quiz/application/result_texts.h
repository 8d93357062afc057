#pragma once

#include "features/quiz/application/session_summary.h"
#include "features/quiz/domain/quiz_mode.h"

#include <QString>

namespace lumora {

/// The German texts of the result screen that are built from a round's
/// summary. Pure functions, so each wording is fixed in one place.
namespace ResultTexts {

/// "Auswertung · Freies Training"
QString title(QuizMode mode);
/// Correct of total, rounded to a whole percent; 0 for an empty round.
int percentage(int correct, int total);
/// A good round: at least 60 % of a non-empty round correct.
bool isGoodRound(int correct, int total);
/// "Hervorragend!", "Gut gemacht!", "Solide Basis – dranbleiben!" or "Jeder Fehler ist ein Lernschritt."
QString verdict(int correct, int total);
/// "9 von 10 richtig (90 %)", with " · Zeit abgelaufen" for a timed-out round.
QString scoreLine(int correct, int total, bool timedOut);
/// The exam block's sentence on the learner's own target.
QString examEvaluation(int percent, int targetPercent);
QString examTargetNote();
/// The duel block's sentence on the best result for the same rules.
QString duel(const SessionSummary &summary);
/// "Abschlussrunde" for stage 0, else "Etappe " and the number.
QString akteStageName(int stage);
/// "ABGESCHLOSSEN" when the Akte was completed now, else "ERLEDIGT".
QString akteStampLabel(bool completedNow);
/// The Akte block's sentence; empty for a summary without an Akte stage.
QString akte(const SessionSummary &summary);
/// "3 Fragen wiederholen", "1 Frage wiederholen".
QString repeatButton(int count);
/// The title of the round made of this round's wrong answers.
QString repeatRoundTitle();
/// "9 von 10 richtig", the spoken form of the first summary cell.
QString correctSpoken(int correct, int total);
QString xpSpoken(int xp);
QString coinsSpoken(int coins);
/// The coin burst of a celebration: a fifth of the coins, halves upwards.
int coinBurst(int coins);

} // namespace ResultTexts

} // namespace lumora
