#pragma once

#include "core/time/instant.h"
#include "features/catalog/domain/catalog.h"
#include "features/quiz/domain/question_progress.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

/// One label of a question's meta row. `tone` names the feedback colour pair
/// ("partial", "info") or is empty for the plain pill.
struct MetaPill {
    QString label;
    QString icon;
    QString tone;

    friend bool operator==(const MetaPill &, const MetaPill &) = default;
};

/// The texts of the question detail and of the question parts (meta row,
/// case-study card, legal panel), built from catalog values.
namespace detailtexts {

/// The host of the official legal-information system; links to it read "Im RIS öffnen".
inline constexpr QStringView kLegalInfoHost = u"www.ris.bka.gv.at";

/// The pills in their fixed order: section, topic, difficulty, type, exam
/// date, id, review mark, read-only mark.
QList<MetaPill> metaPills(const Catalog &catalog, const Question &question);

/// The read-only banner; empty for a playable question.
QString readOnlyBanner(const Question &question);
/// "Sachverhalt", or "Teil 2 von 3".
QString caseStudySubtitle(const CaseStudyRef &ref);

/// Whether the question lists its options ("A)", "•") rather than an input line.
bool showsOptions(const Question &question);
/// The label before option `index`: "A)", "B)", … or "•" for ordering.
QString optionLabel(const Question &question, int index);
/// The line after the options of an ordering question; empty for others.
QString optionsFooter(const Question &question);
/// "Eingabe: § … " or "Freie Eingabe (Lückentext)"; empty for choice types.
QString inputLine(const Question &question);

/// Day.month.year of the instant in the device's time zone, without leading zeros ("3.7.2025").
QString localDate(Instant instant);
/// The learning card's figures: "Noch nicht beantwortet." or
/// "2 Versuche, davon 1 richtig · Lernkartei-Fach 1 · nächste Wiederholung 3.7.2025".
QString progressLine(const QuestionProgress &progress);
/// "Zuletzt: Richtig"; empty without a stored outcome.
QString lastOutcomeLine(const QuestionProgress &progress);
/// The note on a changed solution; empty when it did not change.
QString solutionChangedNote(const QuestionProgress &progress);
/// "Quelle: catalog.json#ZPR-001".
QString sourceLine(const Question &question);

/// "· § 226 Abs 1 ZPO"; empty without citation.
QString citationHeader(const Question &question);
QString explanationText(const Question &question);
/// "Keine Fundstelle hinterlegt." without citation, else empty.
QString missingCitation(const Question &question);
/// "Im RIS öffnen" / "Quelle öffnen"; empty when the question has no link
/// that may be opened (only http and https).
QString sourceLinkLabel(const Question &question);
QString legalStatusLine(const Question &question);
QString importLine(const Catalog &catalog, const Question &question);
/// The review banner; empty without review notes.
QString reviewBanner(const Question &question);

} // namespace detailtexts
} // namespace lumora
