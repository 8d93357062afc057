/*
 * Checks the pure layout and wording helpers in RoundViews used by the round screen: prompt text
 * style by length, title letter spacing, size and scale thresholds, segment fills, verdict
 * headline, colour and mood, and the kicker line above a question. Every helper takes plain values
 * and needs no session, so the tests are tables of inputs and expected outputs. Boundary pairs
 * such as 60/61 and 160/161 characters, widths 211/212 and scales 1.3/1.31 fix exactly where each
 * rule switches.
 */
#include "round_views.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::RoundViews;
using namespace Qt::Literals::StringLiterals;

// Up to 60 characters gives headlineSmall with line height 0, 61 to 160 gives titleLarge at 1.25,
// and from 161 titleMedium at 1.35.
TEST(RoundViews, PromptStyleByLength) {
    struct Case { int length; QString style; double lineHeight; };
    const Case cases[] = {{60, u"headlineSmall"_s, 0}, {61, u"titleLarge"_s, 1.25},
                          {160, u"titleLarge"_s, 1.25}, {161, u"titleMedium"_s, 1.35}};
    for (const Case &c : cases)
        EXPECT_EQ(promptStyle(QString(c.length, u'x')), (PromptStyle{c.style, c.lineHeight})) << c.length;
}

// Spacing drops from 2.0 to 0.8 after 16 characters. With 10 segments a width of 212 fits and 211
// does not. Strip height is scale × 1.35 × font size + 12, and a font size of 0 is computed as 15:
// 1.0 × 1.35 × 15 + 12 = 32.25, and 2.0 × 1.35 × 14 + 12 = 49.8. The wide verdict needs a width of
// at least 320 and a scale of at most 1.3; the toggle moves above the button only past 1.3.
TEST(RoundViews, TitleSpacingAndLayoutThresholds) {
    EXPECT_DOUBLE_EQ(titleLetterSpacing(QString(16, u'x')), 2.0);
    EXPECT_DOUBLE_EQ(titleLetterSpacing(QString(17, u'x')), 0.8);
    EXPECT_TRUE(segmentsFit(10, 212));
    EXPECT_FALSE(segmentsFit(10, 211));
    EXPECT_DOUBLE_EQ(stripHeight(1.0, 0), 1.35 * 15 + 12);
    EXPECT_DOUBLE_EQ(stripHeight(2.0, 14), 2.0 * 1.35 * 14 + 12);
    EXPECT_TRUE(verdictWide(320, 1.3));
    EXPECT_FALSE(verdictWide(319, 1.0));
    EXPECT_FALSE(verdictWide(800, 1.31));
    EXPECT_FALSE(toggleAboveButton(1.3));
    EXPECT_TRUE(toggleAboveButton(1.31));
}

// A recorded outcome decides the fill: correct, partial and wrong have their own fills, and
// revealed and skipped are muted even when exam and draft are both set. Without an attempt, the
// draft fill needs both exam and draft; otherwise the fill is an empty string.
TEST(RoundViews, SegmentFills) {
    struct Case { std::optional<Outcome> attempt; bool exam; bool draft; QString fill; };
    const Case cases[] = {
        {Outcome::correct, false, false, u"correct"_s}, {Outcome::partial, false, false, u"partial"_s},
        {Outcome::wrong, false, false, u"wrong"_s},     {Outcome::revealed, false, false, u"muted"_s},
        {Outcome::skipped, true, true, u"muted"_s},     {std::nullopt, true, true, u"draft"_s},
        {std::nullopt, false, true, QString()},         {std::nullopt, true, false, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(segmentFill(c.attempt, c.exam, c.draft), c.fill) << c.fill.toStdString();
}

// A skipped question gets the same headline, colour and mood as a wrong one. Multiple choice shows
// no solution block, ordering shows a solution block but no given answer, and gap text shows the
// given answer.
TEST(RoundViews, VerdictsAndWhatThePanelShows) {
    struct Case { Outcome outcome; QString headline; quint32 color; CharacterMood mood; };
    const Case cases[] = {{Outcome::correct, u"Richtig."_s, 0xFF1B7A4B, CharacterMood::happy},
                          {Outcome::partial, u"Teilweise."_s, 0xFF7A5B00, CharacterMood::motivate},
                          {Outcome::revealed, u"Nachgelesen."_s, 0xFF1F5E8C, CharacterMood::thinking},
                          {Outcome::wrong, u"Falsch."_s, 0xFFA4461A, CharacterMood::encourage},
                          {Outcome::skipped, u"Falsch."_s, 0xFFA4461A, CharacterMood::encourage}};
    for (const Case &c : cases) {
        const Verdict v = verdict(c.outcome);
        EXPECT_EQ(v.headline, c.headline);
        EXPECT_EQ(v.color, c.color);
        EXPECT_EQ(v.mood, c.mood);
    }
    EXPECT_FALSE(showsSolutionBlock(QuestionType::multipleChoice));
    EXPECT_FALSE(showsGivenAnswer(QuestionType::ordering));
    EXPECT_TRUE(showsSolutionBlock(QuestionType::ordering));
    EXPECT_TRUE(showsGivenAnswer(QuestionType::gapText));
}

// A section that has no id is named by its label; once the question carries a section id, the id
// itself is shown, followed by the topic and the exam date reformatted from year-month-day to
// day.month.year.
TEST(RoundViews, KickerNamesSectionTopicAndExamDate) {
    CatalogContent content;
    content.catalogVersion = u"v"_s;
    Area area{u"A"_s, u"Fach"_s, {Section{std::nullopt, u"A"_s, u"Allgemeiner Teil"_s, {}},
                                  Section{u"s1"_s, u"A"_s, u"Erster Abschnitt"_s, {}}}};
    content.areas = {area};
    Question q;
    q.id = u"q"_s;
    q.areaId = u"A"_s;
    q.topic = u"Klage"_s;
    content.questions = {q};
    // The catalog is created again after the question changes so that the lookup sees the new
    // section id and exam date.
    auto catalog = Catalog::create(content);
    const Question &plain = catalog->questions().first();
    EXPECT_EQ(kickerItems(*catalog, plain), (QStringList{u"Allgemeiner Teil"_s, u"Klage"_s}))
        << "a section without id is named by its label";

    q.sectionId = u"s1"_s;
    q.examDate = u"2025-07-03"_s;
    content.questions = {q};
    catalog = Catalog::create(content);
    const QStringList items = kickerItems(*catalog, catalog->questions().first());
    EXPECT_EQ(items, (QStringList{u"s1"_s, u"Klage"_s, u"Prüfung 03.07.2025"_s}));
    // The text form upper-cases every item and joins them with " · ". The spoken form keeps the
    // original case and adds "Frage <n>, " in front, with n being the question's position passed
    // in.
    EXPECT_EQ(kickerText(items), u"S1 · KLAGE · PRÜFUNG 03.07.2025"_s);
    EXPECT_EQ(kickerSpoken(3, items), u"Frage 3, s1 · Klage · Prüfung 03.07.2025"_s);
}
