/*
 * Tests the pure text builders behind the question detail and legal panels, meaning detailtexts,
 * legalInfo with legalSourceUrl, and solutionLines. Questions come from smallCatalog and are often
 * copied and edited to reach a single branch, such as removing a reason or adding review notes.
 * The user-facing German strings are compared exactly, so any wording change in the builders must
 * be made here as well. Two value-parameterised suites classify source URLs by scheme and host.
 */
#include "features/catalog/ui/legal_info.h"
#include "features/catalog/ui/question_detail_texts.h"
#include "features/catalog/ui/solution_lines.h"

#include "fake_catalog_source.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Reduces the pills to their labels so that order and content can be compared as one list.
QStringList labelsOf(const QList<MetaPill> &pills) {
    QStringList out;
    for (const MetaPill &p : pills)
        out << p.label;
    return out;
}

// A question without difficulty, exam or flags gets only section, topic, type and id, in that
// order.
TEST(QuestionMeta, APlainPlayableQuestionHasFourPills) {
    const auto catalog = smallCatalog();
    const Question &q = *catalog->questionById(u"ZPR-004"_s);
    EXPECT_EQ(labelsOf(detailtexts::metaPills(*catalog, q)),
              (QStringList{u"zpr-a"_s, u"Thema t2"_s, questionTypeLabel(QuestionType::ordering), u"ZPR-004"_s}));
}

// The full order is section, topic, difficulty, type, exam, then id. A section without an id is
// labelled by its fixed name, which is checked on STR-001.
TEST(QuestionMeta, AllPillsInOrderAndTheSectionLabelWithoutId) {
    const auto catalog = smallCatalog();
    const Question &full = *catalog->questionById(u"ZPR-001"_s);
    EXPECT_EQ(labelsOf(detailtexts::metaPills(*catalog, full)),
              (QStringList{u"zpr-a"_s, u"Thema t1"_s, difficultyLabel(Difficulty::easy),
                           questionTypeLabel(QuestionType::singleChoice), u"Prüfung 23.06.2026"_s, u"ZPR-001"_s}));
    EXPECT_EQ(detailtexts::metaPills(*catalog, *catalog->questionById(u"STR-001"_s)).first().label,
              u"Besonderer Teil"_s);

    // With review notes added to a read-only question, both flag pills come last. The review pill
    // comes before the read-only pill, and each pill carries a label, an icon name and a tone.
    Question both = *catalog->questionById(u"ZPR-003"_s);
    both.reviewNotes = {u"x"_s};
    const auto pills = detailtexts::metaPills(*catalog, both);
    ASSERT_GE(pills.size(), 2);
    EXPECT_EQ(pills.at(pills.size() - 2), (MetaPill{u"Zur Prüfung vorgemerkt"_s, u"flag"_s, u"partial"_s}));
    EXPECT_EQ(pills.last(), (MetaPill{u"Nur zum Nachlesen"_s, u"menu_book"_s, u"info"_s}));
}

// Choice questions get letters by index, and ordering questions get bullets plus a footer. A
// paragraph question shows no options and instead gets an input line built from its prefix and
// suffix.
TEST(QuestionDetailTexts, OptionLettersBulletsAndInputLines) {
    const auto catalog = smallCatalog();
    const Question &single = *catalog->questionById(u"ZPR-001"_s);
    const Question &yesNo = *catalog->questionById(u"ZPR-003"_s);
    const Question &ordering = *catalog->questionById(u"ZPR-004"_s);
    Question paragraph = *catalog->questionById(u"ZPR-005"_s);

    EXPECT_EQ((QStringList{detailtexts::optionLabel(single, 0), detailtexts::optionLabel(single, 1),
                           detailtexts::optionLabel(single, 2)}),
              (QStringList{u"A)"_s, u"B)"_s, u"C)"_s}));
    EXPECT_EQ(detailtexts::optionLabel(yesNo, 1), u"B)"_s);
    EXPECT_EQ(detailtexts::optionLabel(ordering, 0), u"•"_s);
    EXPECT_EQ(detailtexts::optionsFooter(ordering), u"Die Bausteine sind hier in der hinterlegten Reihenfolge aufgeführt."_s);
    EXPECT_TRUE(detailtexts::optionsFooter(single).isEmpty());

    EXPECT_FALSE(detailtexts::showsOptions(paragraph));
    // The default has the prefix § and an empty suffix, which leaves the separating space in place
    // at the end.
    EXPECT_EQ(detailtexts::inputLine(paragraph), u"Eingabe: § … "_s);
    paragraph.inputPrefix = u"Art."_s;
    paragraph.inputSuffix = u"B-VG"_s;
    EXPECT_EQ(detailtexts::inputLine(paragraph), u"Eingabe: Art. … B-VG"_s);
    // A gap-text question has no prefix form and names its type in brackets instead.
    EXPECT_EQ(detailtexts::inputLine(*catalog->questionById(u"ZPR-006"_s)),
              u"Freie Eingabe ("_s + questionTypeLabel(QuestionType::gapText) + u')');
    EXPECT_TRUE(detailtexts::inputLine(single).isEmpty());
}

// The banner embeds the question's read-only reason. When the reason is reset, a fixed fallback
// takes its place, and a playable question gets no banner.
TEST(QuestionDetailTexts, ReadOnlyBannerWithAndWithoutReason) {
    const auto catalog = smallCatalog();
    Question q = *catalog->questionById(u"ZPR-003"_s);
    EXPECT_EQ(detailtexts::readOnlyBanner(q), u"Nur zum Nachlesen: Die Rechtslage ist strittig. Diese Frage erscheint "
                                              u"nicht in bewerteten Runden."_s);
    q.readOnlyReason.reset();
    EXPECT_EQ(detailtexts::readOnlyBanner(q),
              u"Nur zum Nachlesen: Die Lösung ist ungeklärt. Diese Frage erscheint nicht in bewerteten Runden."_s);
    EXPECT_TRUE(detailtexts::readOnlyBanner(*catalog->questionById(u"ZPR-001"_s)).isEmpty());
}

// A question with no attempts gets a fixed sentence. Otherwise the parts are joined with a middle
// dot, for example 2 attempts, 1 correct, box 1, then the due day written day.month.year without
// leading zeros.
TEST(QuestionDetailTexts, LearningCardLines) {
    EXPECT_EQ(detailtexts::progressLine(QuestionProgress{}), u"Noch nicht beantwortet."_s);

    QuestionProgress twice;
    twice.attempts = 2;
    twice.correctCount = 1;
    twice.box = 1;
    twice.dueAt = Instant::fromUtc(2025, 7, 3, 12, 0);
    twice.lastOutcome = Outcome::correct;
    EXPECT_EQ(detailtexts::progressLine(twice),
              u"2 Versuche, davon 1 richtig · Lernkartei-Fach 1 · nächste Wiederholung 3.7.2025"_s);
    EXPECT_EQ(detailtexts::lastOutcomeLine(twice), u"Zuletzt: "_s + outcomeLabel(Outcome::correct));

    QuestionProgress once;
    once.attempts = 1;
    // One attempt takes the singular form. With no dueAt set, the repetition part is left out, and
    // an unset outcome gives no last-outcome line.
    EXPECT_EQ(detailtexts::progressLine(once), u"1 Versuch, davon 0 richtig · Lernkartei-Fach 0"_s);
    EXPECT_TRUE(detailtexts::lastOutcomeLine(once).isEmpty());
    EXPECT_TRUE(detailtexts::solutionChangedNote(once).isEmpty());
    once.solutionChanged = true;
    EXPECT_EQ(detailtexts::solutionChangedNote(once),
              u"Die Lösung dieser Frage wurde aktualisiert – sie ist erneut zur Wiederholung vorgemerkt."_s);
}

// Part 2 of 3 gives "Teil 2 von 3". A zero part number or a zero total falls back to the generic
// case heading. The source line joins the file and the id with #.
TEST(QuestionDetailTexts, CaseStudySubtitleAndSourceLine) {
    EXPECT_EQ(detailtexts::caseStudySubtitle({u"c"_s, u"T"_s, u"x"_s, 2, 3}), u"Teil 2 von 3"_s);
    EXPECT_EQ(detailtexts::caseStudySubtitle({u"c"_s, u"T"_s, u"x"_s, 0, 3}), u"Sachverhalt"_s);
    EXPECT_EQ(detailtexts::caseStudySubtitle({u"c"_s, u"T"_s, u"x"_s, 1, 0}), u"Sachverhalt"_s);
    EXPECT_EQ(detailtexts::sourceLine(*smallCatalog()->questionById(u"ZPR-001"_s)), u"Quelle: catalog.json#ZPR-001"_s);
}

// Without explanation, citation or link, the panel shows placeholders or nothing. The import line
// still comes from the catalog's import date and version.
TEST(LegalInfoPanel, WithoutExplanationAndCitation) {
    const auto catalog = smallCatalog();
    const Question &q = *catalog->questionById(u"ZPR-004"_s);
    EXPECT_TRUE(detailtexts::citationHeader(q).isEmpty());
    EXPECT_EQ(detailtexts::explanationText(q), u"Für diese Frage ist keine Begründung hinterlegt."_s);
    EXPECT_EQ(detailtexts::missingCitation(q), u"Keine Fundstelle hinterlegt."_s);
    EXPECT_TRUE(detailtexts::sourceLinkLabel(q).isEmpty());
    EXPECT_EQ(detailtexts::importLine(*catalog, q), u"In die App übernommen am 15.12.2026 (Katalog 2026.1)."_s);
    EXPECT_TRUE(detailtexts::reviewBanner(q).isEmpty());
}

// The citation header is prefixed with a middle dot. A verified date only appears once
// verifiedReliable is set, the import line gains a last-edited sentence, and review notes are
// joined with a space behind a fixed lead.
TEST(LegalInfoPanel, WithEverything) {
    const auto catalog = smallCatalog();
    Question q = *catalog->questionById(u"ZPR-001"_s);
    EXPECT_EQ(detailtexts::citationHeader(q), u"· § 226 ZPO"_s);
    EXPECT_TRUE(detailtexts::missingCitation(q).isEmpty());
    EXPECT_EQ(detailtexts::sourceLinkLabel(q), u"Im RIS öffnen"_s);

    q.verifiedOn = u"2026-11-30"_s;
    EXPECT_EQ(detailtexts::legalStatusLine(q), u"Kein belastbares Prüfdatum für den Rechtsstand hinterlegt."_s);
    q.verifiedReliable = true;
    EXPECT_EQ(detailtexts::legalStatusLine(q), u"Rechtsstand laut Quelldatei geprüft am 30.11.2026."_s);

    q.lastModifiedOn = u"2026-12-10"_s;
    EXPECT_EQ(detailtexts::importLine(*catalog, q),
              u"In die App übernommen am 15.12.2026 (Katalog 2026.1). Zuletzt bearbeitet am 10.12.2026."_s);

    q.reviewNotes = {u"Lösung prüfen."_s, u"Quelle fehlt."_s};
    EXPECT_EQ(detailtexts::reviewBanner(q), u"Zur redaktionellen Prüfung vorgemerkt: Lösung prüfen. Quelle fehlt."_s);
}

// A URL and the button label expected for it, where an empty label means no button.
struct LinkCase {
    const char16_t *url;
    const char16_t *label;
};

class SourceLinkLabel : public ::testing::TestWithParam<LinkCase> {};

// The host check ignores case and looks only at the host, so the same name inside the path of
// another host gives the generic label. Any non-http scheme or plain text gives no label.
TEST_P(SourceLinkLabel, OnlyHttpLinksGetAButton) {
    Question q = *smallCatalog()->questionById(u"ZPR-001"_s);
    q.sourceUrl = QString::fromUtf16(GetParam().url);
    EXPECT_EQ(detailtexts::sourceLinkLabel(q), QString::fromUtf16(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(Urls, SourceLinkLabel,
                         ::testing::Values(LinkCase{u"https://www.ris.bka.gv.at/x", u"Im RIS öffnen"},
                                           LinkCase{u"http://WWW.RIS.BKA.GV.AT/x", u"Im RIS öffnen"},
                                           LinkCase{u"https://example.org/ris.bka.gv.at", u"Quelle öffnen"},
                                           LinkCase{u"file:///etc/passwd", u""},
                                           LinkCase{u"javascript:alert(1)", u""},
                                           LinkCase{u"kein Link", u""}));

struct LegalCase {
    const char *name;
    std::optional<QString> sourceUrl;
    QStringList reviewNotes;
    QString linkLabel;
    QString reviewBanner;
    bool opens;
};

class LegalInfo : public ::testing::TestWithParam<LegalCase> {};

// The one map every page's legal panel is built from: a page that drops or
// renames a key loses that part of the panel, as the round once lost its link.
TEST_P(LegalInfo, BuildsThePanelOfEveryPage) {
    const LegalCase &c = GetParam();
    const auto catalog = smallCatalog();
    // Only sourceUrl and reviewNotes vary between cases, so the citation and heading checks hold
    // for every case.
    Question q = *catalog->questionById(u"ZPR-001"_s);
    q.sourceUrl = c.sourceUrl;
    q.reviewNotes = c.reviewNotes;

    const QVariantMap legal = legalInfo(*catalog, q);
    // The keys come back sorted because a QVariantMap is ordered by key. Adding or renaming a key
    // breaks this list.
    EXPECT_EQ(legal.keys(), (QStringList{u"citation"_s, u"citationAccessible"_s, u"explanation"_s, u"hasExplanation"_s,
                                         u"heading"_s, u"headingAccessible"_s, u"importLine"_s, u"legalStatus"_s,
                                         u"linkLabel"_s, u"missingCitation"_s, u"reviewBanner"_s}));
    EXPECT_EQ(legal.value(u"heading"_s).toString(), u"BEGRÜNDUNG"_s);
    EXPECT_EQ(legal.value(u"headingAccessible"_s).toString(), u"Begründung"_s);
    EXPECT_EQ(legal.value(u"citation"_s).toString(), u"· § 226 ZPO"_s);
    EXPECT_EQ(legal.value(u"citationAccessible"_s).toString(), u"Rechtsgrundlage § 226 ZPO"_s);
    EXPECT_EQ(legal.value(u"importLine"_s).toString(), detailtexts::importLine(*catalog, q));
    EXPECT_EQ(legal.value(u"linkLabel"_s).toString(), c.linkLabel);
    EXPECT_EQ(legal.value(u"reviewBanner"_s).toString(), c.reviewBanner);

    // An opened URL must be the trimmed source text. The otherHost case, with its surrounding
    // spaces, shows that trimming happens.
    const std::optional<QUrl> url = legalSourceUrl(q);
    EXPECT_EQ(url.has_value(), c.opens);
    if (url)
        EXPECT_EQ(*url, QUrl(c.sourceUrl->trimmed()));
}

// The lambda names each instance after its case's name field instead of an index.
INSTANTIATE_TEST_SUITE_P(
    Sources, LegalInfo,
    ::testing::Values(LegalCase{"risSource", u"https://www.ris.bka.gv.at/NormDokument.wxe?Paragraf=226"_s, {},
                                u"Im RIS öffnen"_s, {}, true},
                      LegalCase{"otherHost", u" https://www.justiz.gv.at/ "_s, {}, u"Quelle öffnen"_s, {}, true},
                      LegalCase{"noSource", std::nullopt, {}, {}, {}, false},
                      LegalCase{"unopenableSource", u"file:///etc/passwd"_s, {}, {}, {}, false},
                      LegalCase{"reviewNotes", u"https://www.ris.bka.gv.at/x"_s, {u"Lösung prüfen."_s, u"Quelle fehlt."_s},
                                u"Im RIS öffnen"_s, u"Zur redaktionellen Prüfung vorgemerkt: Lösung prüfen. Quelle fehlt."_s,
                                true}),
    [](const auto &info) { return std::string(info.param.name); });

// ZPR-002 with correct ids gets "Richtige Antwort". Emptying its correct set switches to "Lösung"
// with a line saying that no answer is correct.
TEST(SolutionLines, HeadingsAndEntriesByType) {
    const auto catalog = smallCatalog();
    Question multi = *catalog->questionById(u"ZPR-002"_s);
    EXPECT_EQ(solutionLines(multi).heading, u"Richtige Antwort"_s);
    multi.correctAnswerIds = QStringList{};
    EXPECT_EQ(solutionLines(multi).heading, u"Lösung"_s);
    EXPECT_EQ(solutionLines(multi).entries, QStringList{u"Keine Antwort ist richtig"_s});

    // The accepted paragraph is shown with the § sign, and each alternative follows on its own
    // line.
    const SolutionLines paragraph = solutionLines(*catalog->questionById(u"ZPR-005"_s));
    EXPECT_EQ(paragraph.entries, (QStringList{u"§ 35"_s, u"Ebenfalls akzeptiert: 35a"_s}));

    // Ordering entries are numbered in the correct order and keep their stored markup, so the
    // second stored option comes first here.
    const SolutionLines order = solutionLines(*catalog->questionById(u"ZPR-004"_s));
    EXPECT_EQ(order.heading, u"Richtige Reihenfolge"_s);
    EXPECT_EQ(order.entries, (QStringList{u"1. Zweite"_s, u"2. Erste <b>Antwort</b>"_s, u"3. Dritte"_s}));
}

} // namespace
