/*
 * Builds the German texts for starting, leaving and timing a round and for answer feedback from
 * counts, milliseconds and outcomes. All time texts use one split of the remaining milliseconds
 * into whole minutes and seconds, and negative time reads as zero. The exit dialog's title,
 * message and end button share one noun chosen by exam mode.
 */
#include "features/quiz/application/round_texts.h"

namespace lumora::RoundTexts {

using namespace Qt::Literals::StringLiterals;

namespace {

QString n(qint64 value) { return QString::number(value); }
QString isOrAre(int count) { return count == 1 ? u"ist"_s : u"sind"_s; }

struct MinutesSeconds {
    qint64 minutes;
    qint64 seconds;
};

// Truncates to whole seconds: 65 999 ms gives 65 s, which is 1 minute 5 seconds. A zero or
// negative time gives 0 and 0.
MinutesSeconds split(qint64 remainingMs) {
    const qint64 total = remainingMs > 0 ? remainingMs / 1000 : 0;
    return {total / 60, total % 60};
}

// Pads to two digits without cutting, so 5 becomes 05 and 125 stays 125.
QString twoDigits(qint64 value) { return n(value).rightJustified(2, u'0'); }

} // namespace

QString noQuestionsAvailable() { return u"Für diese Auswahl sind derzeit keine Fragen verfügbar."_s; }

// Always uses the plural wording.
QString shorterRound(int picked) {
    return u"Nur "_s + n(picked) + u" passende Fragen verfügbar – die Runde ist entsprechend kürzer."_s;
}

QString roundMissing() { return u"Diese Runde existiert nicht mehr."_s; }

QString catalogChangedBanner() {
    return u"Der Fragenkatalog wurde seit Beginn dieser Runde aktualisiert. Fragen werden in der aktuellen Fassung angezeigt."_s;
}

QString actionFailed(const QString &cause) {
    return u"Die Runde konnte nicht gespeichert werden: "_s + cause;
}

QString noCitation() { return u"Keine Fundstelle hinterlegt."_s; }

QString exitNoun(bool exam) { return exam ? u"Simulation"_s : u"Runde"_s; }

QString exitTitle(bool exam) { return exitNoun(exam) + u" unterbrechen?"_s; }

// There are three branches. With nothing answered, it offers to discard. An exam counts answered
// and open questions: 7 of 10 answered gives "7 von 10 Fragen sind beantwortet, 3 sind offen.".
// Other modes name the one-based position.
QString exitMessage(int answered, bool exam, int index, int total) {
    if (answered == 0)
        return u"Du hast noch keine Frage beantwortet. Verwirfst du die "_s + exitNoun(exam) +
               u", wird sie gelöscht und nichts gewertet."_s;
    if (exam) {
        QString text = n(answered) + u" von "_s + n(total) + u" Fragen "_s + isOrAre(answered) + u" beantwortet"_s;
        const int open = total - answered;
        // The open clause is left out when all questions are answered, as with 10 of 10.
        if (open > 0)
            text += u", "_s + n(open) + u' ' + isOrAre(open) + u" offen"_s;
        return text + u". Läuft die Zeit ab, wird automatisch abgegeben."_s;
    }
    return u"Frage "_s + n(index + 1) + u" von "_s + n(total) + u", "_s + n(answered) + u' ' + isOrAre(answered) +
           u" beantwortet. Dein Stand bleibt gespeichert."_s;
}

QString exitContinue(bool exam) { return exam ? u"Weitermachen"_s : u"Weiterspielen"_s; }

QString exitLater() { return u"Später fortsetzen"_s; }

// With nothing answered, ending means discarding; otherwise it means handing in or evaluating.
QString exitEnd(int answered, bool exam) {
    if (answered == 0)
        return exitNoun(exam) + u" verwerfen"_s;
    return exam ? u"Jetzt abgeben"_s : u"Runde beenden und auswerten"_s;
}

// Minutes are not padded here, so 65 000 ms reads 1:05, unlike the timer label's 01:05.
QString timeBand(qint64 remainingMs) {
    const auto [minutes, seconds] = split(remainingMs);
    return u"Die Zeit läuft weiter · noch "_s + n(minutes) + u':' + twoDigits(seconds);
}

QString timeBandSpoken(qint64 remainingMs) {
    const auto [minutes, seconds] = split(remainingMs);
    return u"Die Prüfungszeit läuft weiter, noch "_s + n(minutes) + u" Minuten "_s + n(seconds) + u" Sekunden"_s;
}

QString handInTitle() { return u"Prüfungssimulation abgeben?"_s; }

// Zero or fewer open questions get the all-answered wording.
QString handInMessage(int open) {
    if (open <= 0)
        return u"Alle Fragen sind beantwortet. Nach der Abgabe siehst du Lösungen und Auswertung."_s;
    return n(open) + u' ' + (open == 1 ? u"Frage ist"_s : u"Fragen sind"_s) +
           u" noch unbeantwortet und werden als „nicht beantwortet“ gewertet."_s;
}

QString overviewButton(int open) { return u"Übersicht · "_s + n(open) + u" offen"_s; }

// A paused timer shows only the word, whatever time is left.
QString timerLabel(qint64 remainingMs, bool paused) {
    if (paused)
        return u"Pause"_s;
    const auto [minutes, seconds] = split(remainingMs);
    return twoDigits(minutes) + u':' + twoDigits(seconds);
}

// The spoken form keeps the time while paused and appends the paused note.
QString timerSpoken(qint64 remainingMs, bool paused) {
    const auto [minutes, seconds] = split(remainingMs);
    return u"Verbleibende Zeit "_s + n(minutes) + u" Minuten "_s + n(seconds) + u" Sekunden"_s +
           (paused ? u", pausiert"_s : QString());
}

// Compares whole seconds: 30 999 ms is 30 s and urgent, 31 000 ms is not. Negative time counts as
// 0 and is urgent.
bool timerUrgent(qint64 remainingMs) { return (remainingMs > 0 ? remainingMs / 1000 : 0) <= 30; }

QString progressSpoken(int index, int total, int answered) {
    return u"Frage "_s + n(index + 1) + u" von "_s + n(total) + u", "_s + n(answered) + u" beantwortet"_s;
}

QString overviewCell(int number, bool answered, bool marked) {
    return u"Frage "_s + n(number) + u", "_s + (answered ? u"beantwortet"_s : u"offen"_s) +
           (marked ? u", markiert"_s : QString());
}

// Wrong and skipped share "Falsch.", as does any value outside the listed cases, since the switch
// falls through to the final return.
QString feedbackHeadline(Outcome outcome) {
    switch (outcome) {
    case Outcome::correct:
        return u"Richtig."_s;
    case Outcome::partial:
        return u"Teilweise."_s;
    case Outcome::revealed:
        return u"Nachgelesen."_s;
    case Outcome::wrong:
    case Outcome::skipped:
        break;
    }
    return u"Falsch."_s;
}

// For a correct answer, self-assessment wins over a first attempt, which wins over a due review.
// Without a record, only the self-assessed or plain wording remains.
QString feedbackDetail(Outcome outcome, bool selfAssessed, const std::optional<AttemptRecord> &record,
                       const QString &partialDescription) {
    switch (outcome) {
    case Outcome::correct:
        if (selfAssessed)
            return u"Selbst als richtig bewertet"_s;
        if (record && record->firstAttempt)
            return u"Beim ersten Versuch richtig"_s;
        if (record && record->wasDue)
            return u"Wiederholung sitzt · die Lernkartei rückt weiter"_s;
        return u"Richtig beantwortet"_s;
    case Outcome::partial:
        // The caller's grade description comes first. With the default empty description, the line
        // starts with the separator.
        return partialDescription + u" · die Frage kommt bald wieder"_s;
    case Outcome::revealed:
        return u"Die Frage kommt bald wieder."_s;
    case Outcome::wrong:
    case Outcome::skipped:
        break;
    }
    return u"Genau dafür übst du. Die Frage kommt in der Lernkartei wieder."_s;
}

} // namespace lumora::RoundTexts
