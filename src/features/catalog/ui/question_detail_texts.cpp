/*
 * Builds the German texts of the question detail page from a question, its catalog and the
 * learner's progress, as stateless free functions. Many of them return an empty string when their
 * element should not appear, which callers use to hide banners, footers, the citation and the link
 * button.
 */
#include "features/catalog/ui/question_detail_texts.h"

#include "core/design/format.h"
#include "features/catalog/domain/source_url.h"
#include "features/catalog/ui/catalog_screen_texts.h"

#include <QUrl>

namespace lumora::detailtexts {

using namespace Qt::Literals::StringLiterals;

QList<MetaPill> metaPills(const Catalog &catalog, const Question &question) {
    const Section *section = catalog.sectionOf(question);
    QList<MetaPill> pills;
    // Without a known section the pill falls back to the section key derived from the question
    // itself.
    pills << MetaPill{section ? catalogtexts::sectionShortName(*section) : Catalog::sectionKeyOf(question),
                      u"account_tree"_s, {}};
    pills << MetaPill{question.topic, {}, {}};
    if (question.difficulty)
        pills << MetaPill{difficultyLabel(*question.difficulty), u"signal_cellular_alt"_s, {}};
    pills << MetaPill{questionTypeLabel(question.type), {}, {}};
    if (question.examDate)
        pills << MetaPill{u"Prüfung "_s + formatIsoDate(*question.examDate), u"event"_s, {}};
    pills << MetaPill{question.id, {}, {}};
    if (question.needsReview())
        pills << MetaPill{u"Zur Prüfung vorgemerkt"_s, u"flag"_s, u"partial"_s};
    if (!question.playable)
        pills << MetaPill{u"Nur zum Nachlesen"_s, u"menu_book"_s, u"info"_s};
    return pills;
}

QString readOnlyBanner(const Question &question) {
    if (question.playable)
        return {};
    return u"Nur zum Nachlesen: "_s + question.readOnlyReason.value_or(u"Die Lösung ist ungeklärt."_s)
           + u" Diese Frage erscheint nicht in bewerteten Runden."_s;
}

QString caseStudySubtitle(const CaseStudyRef &ref) {
    // A part or total below 1 means no numbering is known, so the generic heading is used; part 2
    // of total 3 gives "Teil 2 von 3".
    if (ref.part < 1 || ref.total < 1)
        return u"Sachverhalt"_s;
    return u"Teil "_s + QString::number(ref.part) + u" von "_s + QString::number(ref.total);
}

bool showsOptions(const Question &question) {
    switch (question.type) {
    case QuestionType::singleChoice:
    case QuestionType::multipleChoice:
    case QuestionType::yesNo:
    case QuestionType::ordering: return true;
    case QuestionType::paragraphInput:
    case QuestionType::shortText:
    case QuestionType::gapText: return false;
    }
    // Reached only for a type value outside the listed cases.
    return false;
}

QString optionLabel(const Question &question, int index) {
    if (question.type == QuestionType::ordering)
        return u"•"_s;
    // Labels run from A by index: index 2 gives "C)".
    return QString(QChar(char16_t(u'A' + index))) + u')';
}

QString optionsFooter(const Question &question) {
    return question.type == QuestionType::ordering ? u"Die Bausteine sind hier in der hinterlegten Reihenfolge aufgeführt."_s
                                                   : QString();
}

QString inputLine(const Question &question) {
    switch (question.type) {
    case QuestionType::paragraphInput:
        // Example: no prefix and no suffix stored gives "Eingabe: § … " with nothing after the
        // ellipsis.
        return u"Eingabe: "_s + question.inputPrefix.value_or(u"§"_s) + u" … "_s + question.inputSuffix.value_or(QString());
    case QuestionType::shortText:
    case QuestionType::gapText: return u"Freie Eingabe ("_s + questionTypeLabel(question.type) + u')';
    default: return {};
    }
}

QString localDate(Instant instant) {
    // Converted to local time first so the day matches the learner's clock; day and month are not
    // zero-padded.
    const QDate d = instant.toDateTime().toLocalTime().date();
    return QString::number(d.day()) + u'.' + QString::number(d.month()) + u'.' + QString::number(d.year());
}

QString progressLine(const QuestionProgress &progress) {
    if (progress.attempts == 0)
        return u"Noch nicht beantwortet."_s;
    // Example: 3 attempts, 2 correct, box 4 gives "3 Versuche, davon 2 richtig · Lernkartei-Fach
    // 4".
    QString s = QString::number(progress.attempts) + (progress.attempts == 1 ? u" Versuch"_s : u" Versuche"_s)
                + u", davon "_s + QString::number(progress.correctCount) + u" richtig · Lernkartei-Fach "_s
                + QString::number(progress.box);
    if (progress.dueAt)
        s += u" · nächste Wiederholung "_s + localDate(*progress.dueAt);
    return s;
}

QString lastOutcomeLine(const QuestionProgress &progress) {
    return progress.lastOutcome ? u"Zuletzt: "_s + outcomeLabel(*progress.lastOutcome) : QString();
}

QString solutionChangedNote(const QuestionProgress &progress) {
    return progress.solutionChanged
               ? u"Die Lösung dieser Frage wurde aktualisiert – sie ist erneut zur Wiederholung vorgemerkt."_s
               : QString();
}

QString sourceLine(const Question &question) {
    // File name and pointer are joined with nothing in between.
    return u"Quelle: "_s + question.sourceFile + question.sourcePointer;
}

QString citationHeader(const Question &question) {
    return question.citation ? u"· "_s + *question.citation : QString();
}

QString explanationText(const Question &question) {
    return question.explanation.value_or(u"Für diese Frage ist keine Begründung hinterlegt."_s);
}

QString missingCitation(const Question &question) {
    return question.citation ? QString() : u"Keine Fundstelle hinterlegt."_s;
}

QString sourceLinkLabel(const Question &question) {
    // A link that may not be opened gets no button at all rather than one
    // that does nothing.
    if (!question.sourceUrl || !isOpenableSourceUrl(*question.sourceUrl))
        return {};
    const QUrl url(question.sourceUrl->trimmed());
    // The host is compared case-insensitively with kLegalInfoHost to pick the RIS label over the
    // generic one.
    return url.host().compare(kLegalInfoHost, Qt::CaseInsensitive) == 0 ? u"Im RIS öffnen"_s : u"Quelle öffnen"_s;
}

QString legalStatusLine(const Question &question) {
    // A verified date alone is not enough; verifiedReliable must also be set.
    if (question.verifiedOn && question.verifiedReliable)
        return u"Rechtsstand laut Quelldatei geprüft am "_s + formatIsoDate(*question.verifiedOn) + u'.';
    return u"Kein belastbares Prüfdatum für den Rechtsstand hinterlegt."_s;
}

QString importLine(const Catalog &catalog, const Question &question) {
    QString s = u"In die App übernommen am "_s + formatIsoDate(catalog.importedOn()) + u" (Katalog "_s
                + catalog.catalogVersion().left(6) + u")."_s;
    if (question.lastModifiedOn)
        s += u" Zuletzt bearbeitet am "_s + formatIsoDate(*question.lastModifiedOn) + u'.';
    return s;
}

QString reviewBanner(const Question &question) {
    if (question.reviewNotes.isEmpty())
        return {};
    // Several review notes are joined with single spaces into one line.
    return u"Zur redaktionellen Prüfung vorgemerkt: "_s + question.reviewNotes.join(u' ');
}

} // namespace lumora::detailtexts
