/*
 * Builds the German result-screen sentences and figures from counts and a round summary. All score
 * texts share one ratio of correct to total, which is 0 for an empty round, so percentage, verdict
 * and isGoodRound apply the same thresholds to the same number. The duel and Akte sentences pick
 * one wording from the summary's flags and optional record values.
 */
#include "features/quiz/application/result_texts.h"

#include "core/design/format.h"

#include <cmath>

namespace lumora::ResultTexts {

using namespace Qt::Literals::StringLiterals;

namespace {
QString n(qint64 value) { return QString::number(value); }
// Returns zero for an empty round instead of dividing by zero; every score function below goes
// through it.
double ratio(int correct, int total) { return total > 0 ? double(correct) / double(total) : 0.0; }
} // namespace

QString title(QuizMode mode) { return u"Auswertung · "_s + quizModeLabel(mode); }

// std::lround rounds halves away from zero: 2 of 3 gives 66.67 → 67, and 1 of 8 gives 12.5 → 13.
int percentage(int correct, int total) { return int(std::lround(ratio(correct, total) * 100.0)); }

bool isGoodRound(int correct, int total) { return total > 0 && ratio(correct, total) >= 0.6; }

// Tiers from the top: 9 of 10 (0.9) is excellent, 6 of 10 good, 3 of 10 solid. Anything lower, and
// an empty round, gets the last line.
QString verdict(int correct, int total) {
    const double r = ratio(correct, total);
    if (r >= 0.9)
        return u"Hervorragend!"_s;
    if (r >= 0.6)
        return u"Gut gemacht!"_s;
    if (r >= 0.3)
        return u"Solide Basis – dranbleiben!"_s;
    return u"Jeder Fehler ist ein Lernschritt."_s;
}

QString scoreLine(int correct, int total, bool timedOut) {
    return n(correct) + u" von "_s + n(total) + u" richtig ("_s + n(percentage(correct, total)) + u" %)"_s +
           (timedOut ? u" · Zeit abgelaufen"_s : QString());
}

// Meeting the target exactly counts as reached: 80 against 80 gives the second sentence.
QString examEvaluation(int percent, int targetPercent) {
    if (percent < targetPercent)
        return n(percent) + u" % – deine persönliche Zielmarke liegt bei "_s + n(targetPercent) + u" %."_s;
    return n(percent) + u" % – deine persönliche Zielmarke von "_s + n(targetPercent) + u" % ist erreicht."_s;
}

QString examTargetNote() {
    return u"Die Zielmarke ist eine selbst gewählte Lernhilfe (einstellbar unter Einstellungen) und keine offizielle Bestehensgrenze einer Prüfung."_s;
}

// There are four cases: a new record with or without an earlier one, and no new record with or
// without an earlier one. A missing earlier time reads as a zero duration.
QString duel(const SessionSummary &s) {
    if (s.newRecord) {
        if (!s.previousRecordCorrect)
            return u"Erste Bestleistung für diese Regeln aufgestellt!"_s;
        return u"Neue Bestleistung! Vorher: "_s + n(*s.previousRecordCorrect) + u" richtig in "_s +
               formatDuration(s.previousRecordTimeMs.value_or(0)) + u'.';
    }
    if (!s.previousRecordCorrect)
        return u"Noch keine Bestleistung – beantworte mindestens eine Frage richtig."_s;
    return u"Bestleistung bei gleichen Regeln: "_s + n(*s.previousRecordCorrect) + u" richtig in "_s +
           formatDuration(s.previousRecordTimeMs.value_or(0)) + u'.';
}

QString akteStageName(int stage) { return stage == 0 ? u"Abschlussrunde"_s : u"Etappe "_s + n(stage); }

QString akteStampLabel(bool completedNow) { return completedNow ? u"ABGESCHLOSSEN"_s : u"ERLEDIGT"_s; }

// The checks run in order, so a completion now wins over a stamp made now, which wins over a stage
// stamped before. The 60 % figure is fixed in the text here.
QString akte(const SessionSummary &s) {
    if (!s.akteStage)
        return {};
    const QString stage = akteStageName(*s.akteStage);
    if (s.akteCompletedNow)
        return u"Akt abgeschlossen! Er ist jetzt Teil deiner Sammlung."_s;
    if (s.akteStampedNow)
        return stage + u" gestempelt."_s;
    if (s.akteStagePassed)
        return stage + u" war bereits gestempelt – gut wiederholt."_s;
    return stage + u" noch nicht gestempelt: Für den Stempel brauchst du mindestens 60 % richtige Antworten."_s;
}

// Only exactly 1 takes the singular; 0 reads as "0 Fragen".
QString repeatButton(int count) {
    return n(count) + u' ' + (count == 1 ? u"Frage"_s : u"Fragen"_s) + u" wiederholen"_s;
}

QString repeatRoundTitle() { return u"Fehler dieser Runde"_s; }

QString correctSpoken(int correct, int total) { return n(correct) + u" von "_s + n(total) + u" richtig"_s; }

QString xpSpoken(int xp) { return n(xp) + u" Erfahrungspunkte"_s; }

QString coinsSpoken(int coins) { return n(coins) + u" RovirezadoDorid"_s; }

int coinBurst(int coins) { return int(std::floor(double(coins) / 5.0 + 0.5)); }

} // namespace lumora::ResultTexts
