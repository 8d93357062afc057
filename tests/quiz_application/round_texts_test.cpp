/*
 * Checks the German user-facing strings that RoundTexts and ResultTexts build from counts, times
 * and flags, comparing each call with an exact expected string. Two case tables, ExitCase and
 * VerdictCase, drive loops that check several related functions for every row, so one row pins
 * down a whole dialog or score display. The remaining checks call single functions directly, often
 * in pairs that differ by one argument to show where the wording or grammatical form switches. All
 * calls are statics with no shared state, so the tests do not depend on order.
 */
#include "features/quiz/application/result_texts.h"
#include "features/quiz/application/round_texts.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the exit-dialog table: the answered count, the exam flag, the zero-based current
// index and the total all feed exitMessage, while only answered and exam feed exitEnd.
struct ExitCase {
    int answered;
    bool exam;
    int index;
    int total;
    QString message;
    QString end;
};

// The rows cover three branches. With nothing answered the text offers discarding, worded for a
// simulation or a round. An exam with answers lists answered and open counts in singular or
// plural, e.g. 9 of 10 gives "1 ist offen", and 10 of 10 drops the open clause. A non-exam round
// shows the position, where index 2 reads "Frage 3".
TEST(RoundTexts, ExitDialogByWhatIsAnswered) {
    const ExitCase cases[] = {
        {1, true, 0, 10, u"1 von 10 Fragen ist beantwortet, 9 sind offen. Läuft die Zeit ab, wird automatisch abgegeben."_s,
         u"Jetzt abgeben"_s},
        {10, true, 9, 10, u"10 von 10 Fragen sind beantwortet. Läuft die Zeit ab, wird automatisch abgegeben."_s,
         u"Jetzt abgeben"_s},
        {9, true, 0, 10, u"9 von 10 Fragen sind beantwortet, 1 ist offen. Läuft die Zeit ab, wird automatisch abgegeben."_s,
         u"Jetzt abgeben"_s},
        {2, false, 2, 10, u"Frage 3 von 10, 2 sind beantwortet. Dein Stand bleibt gespeichert."_s,
         u"Runde beenden und auswerten"_s},
        {1, false, 0, 5, u"Frage 1 von 5, 1 ist beantwortet. Dein Stand bleibt gespeichert."_s,
         u"Runde beenden und auswerten"_s},
        {0, true, 0, 10,
         u"Du hast noch keine Frage beantwortet. Verwirfst du die Simulation, wird sie gelöscht und nichts gewertet."_s,
         u"Simulation verwerfen"_s},
        {0, false, 3, 10,
         u"Du hast noch keine Frage beantwortet. Verwirfst du die Runde, wird sie gelöscht und nichts gewertet."_s,
         u"Runde verwerfen"_s},
    };
    for (const ExitCase &c : cases) {
        EXPECT_EQ(RoundTexts::exitMessage(c.answered, c.exam, c.index, c.total), c.message);
        EXPECT_EQ(RoundTexts::exitEnd(c.answered, c.exam), c.end);
    }
    // The title and the continue label depend only on the exam flag.
    EXPECT_EQ(RoundTexts::exitTitle(true), u"Simulation unterbrechen?"_s);
    EXPECT_EQ(RoundTexts::exitTitle(false), u"Runde unterbrechen?"_s);
    EXPECT_EQ(RoundTexts::exitContinue(true), u"Weitermachen"_s);
    EXPECT_EQ(RoundTexts::exitContinue(false), u"Weiterspielen"_s);
}

// Inputs are milliseconds: 65'000 reads 1:05, and 247'000 reads 04:07 in the two-digit timer
// label. Negative remainders clamp to zero instead of showing a minus sign.
TEST(RoundTexts, TimesReadAsTheyCountDown) {
    EXPECT_EQ(RoundTexts::timeBand(65'000), u"Die Zeit läuft weiter · noch 1:05"_s);
    EXPECT_EQ(RoundTexts::timeBandSpoken(65'000), u"Die Prüfungszeit läuft weiter, noch 1 Minuten 5 Sekunden"_s);
    EXPECT_EQ(RoundTexts::timeBand(-3'000), u"Die Zeit läuft weiter · noch 0:00"_s);
    EXPECT_EQ(RoundTexts::timerLabel(247'000, false), u"04:07"_s);
    EXPECT_EQ(RoundTexts::timerLabel(-5'000, false), u"00:00"_s);
    EXPECT_EQ(RoundTexts::timerSpoken(247'000, false), u"Verbleibende Zeit 4 Minuten 7 Sekunden"_s);
    // The urgency threshold lies between 30'999 and 31'000 ms, so the timer turns urgent below 31
    // seconds and stays urgent for negative values.
    EXPECT_FALSE(RoundTexts::timerUrgent(31'000));
    EXPECT_TRUE(RoundTexts::timerUrgent(30'999));
    EXPECT_TRUE(RoundTexts::timerUrgent(-1));
}

// Counts choose singular or plural forms; zero unanswered questions switches handInMessage to a
// different sentence.
TEST(RoundTexts, CountsChooseTheirForm) {
    EXPECT_EQ(RoundTexts::handInMessage(1),
              u"1 Frage ist noch unbeantwortet und werden als „nicht beantwortet“ gewertet."_s);
    EXPECT_EQ(RoundTexts::handInMessage(3),
              u"3 Fragen sind noch unbeantwortet und werden als „nicht beantwortet“ gewertet."_s);
    EXPECT_EQ(RoundTexts::handInMessage(0),
              u"Alle Fragen sind beantwortet. Nach der Abgabe siehst du Lösungen und Auswertung."_s);
    EXPECT_EQ(RoundTexts::shorterRound(4), u"Nur 4 passende Fragen verfügbar – die Runde ist entsprechend kürzer."_s);
    EXPECT_EQ(RoundTexts::overviewButton(3), u"Übersicht · 3 offen"_s);
    // progressSpoken takes a zero-based index, so 2 reads as question 3, then the total and the
    // answered count.
    EXPECT_EQ(RoundTexts::progressSpoken(2, 10, 2), u"Frage 3 von 10, 2 beantwortet"_s);
    // overviewCell says "beantwortet" or "offen" and appends "markiert" only when the flag
    // argument is true.
    EXPECT_EQ(RoundTexts::overviewCell(4, true, true), u"Frage 4, beantwortet, markiert"_s);
    EXPECT_EQ(RoundTexts::overviewCell(5, false, false), u"Frage 5, offen"_s);
    EXPECT_EQ(ResultTexts::repeatButton(1), u"1 Frage wiederholen"_s);
    EXPECT_EQ(ResultTexts::repeatButton(3), u"3 Fragen wiederholen"_s);
}

TEST(RoundTexts, FeedbackOfARecordedAnswer) {
    // The two records differ only in their boolean fields; one leads to the first-try wording, the
    // other to the repetition wording.
    const AttemptRecord first{{}, true, false};
    const AttemptRecord due{{}, false, true};
    // Self-grading, the second argument, takes precedence over the record's wording. With no
    // record a correct answer gets the plain text. A partial outcome appends a note that the
    // question returns to the detail text passed in.
    EXPECT_EQ(RoundTexts::feedbackDetail(Outcome::correct, true, first), u"Selbst als richtig bewertet"_s);
    EXPECT_EQ(RoundTexts::feedbackDetail(Outcome::correct, false, first), u"Beim ersten Versuch richtig"_s);
    EXPECT_EQ(RoundTexts::feedbackDetail(Outcome::correct, false, due),
              u"Wiederholung sitzt · die Lernkartei rückt weiter"_s);
    EXPECT_EQ(RoundTexts::feedbackDetail(Outcome::correct, false, std::nullopt), u"Richtig beantwortet"_s);
    EXPECT_EQ(RoundTexts::feedbackDetail(Outcome::partial, false, first, u"Teilweise richtig: 1 von 2 richtigen gewählt"_s),
              u"Teilweise richtig: 1 von 2 richtigen gewählt · die Frage kommt bald wieder"_s);
    EXPECT_EQ(RoundTexts::feedbackDetail(Outcome::skipped, false, std::nullopt),
              u"Genau dafür übst du. Die Frage kommt in der Lernkartei wieder."_s);
    // A skipped outcome gets the same headline as a wrong one; a revealed one gets its own.
    EXPECT_EQ(RoundTexts::feedbackHeadline(Outcome::skipped), u"Falsch."_s);
    EXPECT_EQ(RoundTexts::feedbackHeadline(Outcome::revealed), u"Nachgelesen."_s);
}

struct VerdictCase {
    int correct;
    int total;
    QString verdict;
    QString line;
};

// 9, 6, 3 and 2 of 10 mark the four verdict bands. 2 of 3 is 66.7 %, shown rounded as 67 %, and
// earns the same verdict as 6 of 10. 0 of 0 yields 0 % without dividing by zero and gets the
// lowest verdict.
TEST(ResultTexts, VerdictAndScoreLine) {
    const VerdictCase cases[] = {
        {9, 10, u"Hervorragend!"_s, u"9 von 10 richtig (90 %)"_s},
        {6, 10, u"Gut gemacht!"_s, u"6 von 10 richtig (60 %)"_s},
        {3, 10, u"Solide Basis – dranbleiben!"_s, u"3 von 10 richtig (30 %)"_s},
        {2, 10, u"Jeder Fehler ist ein Lernschritt."_s, u"2 von 10 richtig (20 %)"_s},
        {0, 0, u"Jeder Fehler ist ein Lernschritt."_s, u"0 von 0 richtig (0 %)"_s},
        {2, 3, u"Gut gemacht!"_s, u"2 von 3 richtig (67 %)"_s},
    };
    for (const VerdictCase &c : cases) {
        EXPECT_EQ(ResultTexts::verdict(c.correct, c.total), c.verdict);
        EXPECT_EQ(ResultTexts::scoreLine(c.correct, c.total, false), c.line);
    }
    // An empty round does not count as a good round.
    EXPECT_FALSE(ResultTexts::isGoodRound(0, 0));
    EXPECT_EQ(ResultTexts::scoreLine(5, 10, true), u"5 von 10 richtig (50 %) · Zeit abgelaufen"_s);
    // The target counts as met at an equal percentage: 59 against 60 reads as not reached, and 60
    // as reached.
    EXPECT_EQ(ResultTexts::examEvaluation(59, 60), u"59 % – deine persönliche Zielmarke liegt bei 60 %."_s);
    EXPECT_EQ(ResultTexts::examEvaluation(60, 60), u"60 % – deine persönliche Zielmarke von 60 % ist erreicht."_s);
    EXPECT_EQ(ResultTexts::title(QuizMode::exam), u"Auswertung · Prüfungssimulation"_s);
    // coinBurst steps from 2 to 3 between 12 and 13.
    EXPECT_EQ(ResultTexts::coinBurst(12), 2);
    EXPECT_EQ(ResultTexts::coinBurst(13), 3);
}

// The duel text moves through four states: no record at all, a first new record, a new record
// beating a previous one, and a previous record that still stands. 85'000 ms prints as "1 min 25
// s".
TEST(ResultTexts, DuelAgainstTheBestResult) {
    SessionSummary s;
    EXPECT_EQ(ResultTexts::duel(s), u"Noch keine Bestleistung – beantworte mindestens eine Frage richtig."_s);
    s.newRecord = true;
    EXPECT_EQ(ResultTexts::duel(s), u"Erste Bestleistung für diese Regeln aufgestellt!"_s);
    s.previousRecordCorrect = 7;
    s.previousRecordTimeMs = 85'000;
    EXPECT_EQ(ResultTexts::duel(s), u"Neue Bestleistung! Vorher: 7 richtig in 1 min 25 s."_s);
    s.newRecord = false;
    EXPECT_EQ(ResultTexts::duel(s), u"Bestleistung bei gleichen Regeln: 7 richtig in 1 min 25 s."_s);
}

// akte returns an empty string while no stage is set. After that the wording follows
// akteStagePassed and akteStampedNow, and a fresh stamp overrides the already-stamped text. Stage
// 0 with akteCompletedNow gives the completion text, and stage 0 is named the final round.
TEST(ResultTexts, AkteStageOutcome) {
    SessionSummary s;
    EXPECT_TRUE(ResultTexts::akte(s).isEmpty());
    s.akteStage = 2;
    EXPECT_EQ(ResultTexts::akte(s),
              u"Etappe 2 noch nicht gestempelt: Für den Stempel brauchst du mindestens 60 % richtige Antworten."_s);
    s.akteStagePassed = true;
    EXPECT_EQ(ResultTexts::akte(s), u"Etappe 2 war bereits gestempelt – gut wiederholt."_s);
    s.akteStampedNow = true;
    EXPECT_EQ(ResultTexts::akte(s), u"Etappe 2 gestempelt."_s);
    s.akteStage = 0;
    s.akteCompletedNow = true;
    EXPECT_EQ(ResultTexts::akte(s), u"Akt abgeschlossen! Er ist jetzt Teil deiner Sammlung."_s);
    EXPECT_EQ(ResultTexts::akteStageName(0), u"Abschlussrunde"_s);
    EXPECT_EQ(ResultTexts::akteStampLabel(true), u"ABGESCHLOSSEN"_s);
    EXPECT_EQ(ResultTexts::akteStampLabel(false), u"ERLEDIGT"_s);
}

} // namespace
