/*
 * Checks the per-subject statistics report and its German display texts. A fixture builds a small
 * two-subject catalog and a progress table, and compute() passes these, together with a list of
 * answer facts and daily rows, into StatsReport::compute at a fixed moment. The tests read the
 * counts, the section and topic groups and the fourteen-day chart off the report, and turn them
 * into strings through percentText and the stats_texts helpers. Every expectation rests on the
 * fixture's data, so changing one question, its playable flag or a progress entry shifts the
 * numbers in several tests at once.
 */
#include "features/progress/domain/stats_report.h"

#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// 08:00 in Vienna on Wednesday 3 June 2026.
const Instant now = Instant::fromUtc(2026, 6, 3, 6);
// A month after now, so a question due then is not due yet; past lies two days before now and
// makes a question due.
const Instant later = Instant::fromUtc(2026, 7, 1, 6);
const Instant past = Instant::fromUtc(2026, 6, 1, 6);

// Each case traces the rounding: 2/3 is 66.7 % and shows 67 %, 1/8 is exactly 12.5 % and rounds up
// to 13 %, and 1/200 is 0.5 % and shows 1 %. A zero count shows a dash whatever the part, so no
// division by zero reaches the text.
TEST(StatsTexts, PercentRoundsHalvesAwayFromZero) {
    struct Case {
        qint64 part;
        qint64 count;
        QString text;
    };
    const QList<Case> cases{
        {2, 3, u"67 %"_s}, {1, 8, u"13 %"_s}, {1, 3, u"33 %"_s},  {0, 5, u"0 %"_s},
        {5, 5, u"100 %"_s}, {1, 200, u"1 %"_s}, {0, 0, u"–"_s}, {3, 0, u"–"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(percentText(c.part, c.count), c.text) << c.part << "/" << c.count;
}

// An empty section models a subject whose only section has no id, and playable false models a
// read-only question that drops out of most counts.
Question question(const QString &id, const QString &area, std::optional<QString> section, const QString &topic,
                  bool playable = true) {
    Question q;
    q.id = id;
    q.areaId = area;
    q.sectionId = std::move(section);
    q.topicId = topic;
    q.playable = playable;
    return q;
}

// Progress after a single attempt; the fixture uses box 5 with a later due time for a mastered
// question and box 1 with a past due time for a due one.
QuestionProgress answered(Outcome outcome, int box, Instant dueAt) {
    QuestionProgress p;
    p.attempts = 1;
    p.lastOutcome = outcome;
    p.box = box;
    p.dueAt = dueAt;
    return p;
}

// ms defaults to one second, so most facts add time; pass std::nullopt or a negative value to show
// that such durations add nothing.
AnswerFact fact(const QString &id, std::optional<Outcome> outcome, bool first, std::optional<qint64> ms = 1000) {
    return {id, outcome, first, ms};
}

class StatsReportTest : public testing::Test {
protected:
    // The zivil subject has six questions: a, b and ro in topic t1, c in t2, d in z2, and x alone
    // in z3; ro and x are not playable. Of the playable zivil questions only a and b have
    // progress, with a mastered and b due. ro and the straf question s also carry mastered
    // progress, so tests can show that both are left out.
    StatsReportTest() {
        CatalogContent content;
        content.areas = {
            Area{u"zivil"_s,
                 u"Zivilrecht"_s,
                 {Section{u"z1"_s, u"zivil"_s, u"Schuldrecht"_s, {Topic{u"t1"_s, u"Verträge"_s}, Topic{u"t2"_s, u"Schaden"_s}}},
                  Section{u"z2"_s, u"zivil"_s, u"Sachenrecht"_s, {Topic{u"t3"_s, u"Eigentum"_s}}},
                  Section{u"z3"_s, u"zivil"_s, u"Leer"_s, {Topic{u"t4"_s, u"Nichts"_s}}}}},
            Area{u"straf"_s, u"Strafrecht"_s, {Section{std::nullopt, u"straf"_s, u"Strafrecht"_s, {Topic{u"s1"_s, u"Delikte"_s}}}}},
        };
        content.questions = {
            question(u"a"_s, u"zivil"_s, u"z1"_s, u"t1"_s),  question(u"b"_s, u"zivil"_s, u"z1"_s, u"t1"_s),
            question(u"c"_s, u"zivil"_s, u"z1"_s, u"t2"_s),  question(u"d"_s, u"zivil"_s, u"z2"_s, u"t3"_s),
            question(u"ro"_s, u"zivil"_s, u"z1"_s, u"t1"_s, false), question(u"x"_s, u"zivil"_s, u"z3"_s, u"t4"_s, false),
            question(u"s"_s, u"straf"_s, std::nullopt, u"s1"_s),
        };
        catalog = Catalog::create(std::move(content));
        progress = {{u"a"_s, answered(Outcome::correct, 5, later)},
                    {u"b"_s, answered(Outcome::wrong, 1, past)},
                    {u"ro"_s, answered(Outcome::correct, 5, later)},
                    {u"s"_s, answered(Outcome::correct, 5, later)}};
    }

    StatsReport compute(const std::vector<AnswerFact> &answers, const QString &area = u"zivil"_s,
                        const std::vector<db::DailyStatRow> &daily = {}) const {
        // Returns a pointer into the progress hash, or nullptr for a question without progress.
        const ProgressLookup lookup = [this](const QString &id) {
            const auto it = progress.constFind(id);
            return it == progress.cend() ? nullptr : &*it;
        };
        // Narrows the catalog to one subject before computing, so progress and answers of other
        // subjects drop out; area must name a subject in the fixture's catalog.
        return StatsReport::compute(*catalog->forArea(area), lookup, answers, daily, now, LearningCalendar::instance());
    }

    std::shared_ptr<const Catalog> catalog;
    QHash<QString, QuestionProgress> progress;
};

TEST_F(StatsReportTest, NoAttemptsYet) {
    const StatsReport r = compute({});
    const auto lines = stats_texts::overviewLines(r);
    ASSERT_EQ(lines.size(), 6);
    // Two of the four playable zivil questions (a, b, c, d) have progress; ro is not playable and
    // s belongs to straf.
    EXPECT_EQ(lines[0], (std::pair{u"Bearbeitete Fragen"_s, u"2 von 4"_s}));
    EXPECT_EQ(lines[1], (std::pair{u"Trefferquote beim ersten Versuch"_s, u"– (aus 0 Erstversuchen)"_s}));
    EXPECT_EQ(lines[2], (std::pair{u"Trefferquote bei Wiederholungen"_s, u"– (aus 0 Wiederholungen)"_s}));
    // a is mastered and b is due; ro would also be mastered but is not playable.
    EXPECT_EQ(lines[3], (std::pair{u"Gefestigt"_s, u"1"_s}));
    EXPECT_EQ(lines[4], (std::pair{u"Jetzt fällig"_s, u"1"_s}));
    EXPECT_EQ(lines[5], (std::pair{u"Gemessene Antwortzeit"_s, u"–"_s}));
    // The window holds fourteen days ending today, 2026-05-21 through 2026-06-03.
    ASSERT_EQ(r.days.size(), 14);
    EXPECT_EQ(r.days.first().dayKey, u"2026-05-21"_s);
    EXPECT_EQ(r.days.last().dayKey, u"2026-06-03"_s);
    // With every day empty the scale is still 1, not 0.
    EXPECT_EQ(r.chartScale(), 1);
    EXPECT_EQ(stats_texts::chartSpoken(r.chartSum()),
              u"Balkendiagramm: 0 beantwortete Fragen in den letzten 14 Lerntagen"_s);
}

// First attempts count a, b, c and ro, because ro belongs to this subject even though it is not
// playable; s and gone fall out. Three of those four are correct. Repeats count b twice, d, and
// the fact with no outcome; the skipped a counts nowhere. So one of four repeats is correct.
TEST_F(StatsReportTest, RatesTimeAndWhatDoesNotCount) {
    const std::vector<AnswerFact> answers{
        fact(u"a"_s, Outcome::correct, true, 400000),   // over five minutes: exactly 300000
        fact(u"b"_s, Outcome::correct, true, std::nullopt), // no duration adds nothing
        fact(u"c"_s, Outcome::wrong, true, 2000),
        fact(u"a"_s, Outcome::skipped, false, 9000),    // counts nowhere
        fact(u"b"_s, Outcome::revealed, false, 1000),
        fact(u"b"_s, Outcome::correct, false, 1000),
        fact(u"d"_s, Outcome::partial, false, -50),     // a negative duration adds nothing
        fact(u"ro"_s, Outcome::correct, true, 1000),    // not playable, but of the subject
        fact(u"s"_s, Outcome::correct, true, 1000),     // another subject
        fact(u"gone"_s, Outcome::correct, true, 1000),  // no longer in the catalog
        fact(u"c"_s, std::nullopt, false, 0),           // an unknown outcome is not correct
    };
    const StatsReport r = compute(answers);
    EXPECT_EQ(r.firstAttempts, 4);
    EXPECT_EQ(r.firstCorrect, 3);
    EXPECT_EQ(r.repeats, 4);
    EXPECT_EQ(r.repeatsCorrect, 1);
    // a's 400000 ms are cut to 300000; c adds 2000, and the revealed b, the repeated b and ro add
    // 1000 each. That gives 305000 ms, shown as 5 min 05 s, and the zero-length fact for c adds
    // nothing.
    EXPECT_EQ(r.answerTimeMs, 300000 + 2000 + 1000 + 1000 + 1000);
    const auto lines = stats_texts::overviewLines(r);
    EXPECT_EQ(lines[1].second, u"75 % (aus 4 Erstversuchen)"_s);
    EXPECT_EQ(lines[2].second, u"25 % (aus 4 Wiederholungen)"_s);
    EXPECT_EQ(lines[5].second, u"5 min 05 s"_s);

    // With one attempt of each kind, the texts switch to the singular nouns.
    const StatsReport one = compute({fact(u"a"_s, Outcome::correct, true), fact(u"b"_s, Outcome::wrong, false)});
    EXPECT_EQ(stats_texts::overviewLines(one)[1].second, u"100 % (aus 1 Erstversuch)"_s);
    EXPECT_EQ(stats_texts::overviewLines(one)[2].second, u"0 % (aus 1 Wiederholung)"_s);
}

// a, b and c are answered for the first time, and so is the read-only ro, which still counts
// toward the first-attempt rate of its section and topic.
TEST_F(StatsReportTest, SectionsAndTopicsWithPlayableQuestionsOnly) {
    const StatsReport r = compute({fact(u"a"_s, Outcome::correct, true), fact(u"b"_s, Outcome::wrong, true),
                                   fact(u"c"_s, Outcome::correct, true), fact(u"ro"_s, Outcome::correct, true)});
    // The section of only a read-only question gets no card.
    ASSERT_EQ(r.sections.size(), 2);
    const StatsSection &z1 = r.sections[0];
    EXPECT_EQ(z1.title, u"Schuldrecht (z1)"_s);
    // Read against sectionLine below: z1 has three playable questions, two answered, one mastered
    // and one due. Its four first attempts (a, b, c, ro) include three correct ones, giving 75 %.
    EXPECT_EQ(z1.group, (StatsGroup{3, 2, 1, 1, 4, 3}));
    ASSERT_EQ(z1.topics.size(), 2);
    EXPECT_EQ(z1.topics[0].label, u"Verträge"_s);
    // Topic t1 holds a and b as playable questions, both answered; its first attempts are a, b and
    // ro, two of them correct, so 67 %.
    EXPECT_EQ(z1.topics[0].group, (StatsGroup{2, 2, 1, 1, 3, 2}));
    EXPECT_EQ(stats_texts::sectionLine(z1.group), u"2/3 bearbeitet · 1 gefestigt · Erstversuche 75 % richtig"_s);
    EXPECT_EQ(stats_texts::topicLine(z1.topics[0].group),
              u"2/2 bearbeitet · 1 gefestigt · 1 fällig · Erstversuche 67 %"_s);
    // Section z2 holds only d, which has neither progress nor answers, so its rate is a dash.
    EXPECT_EQ(stats_texts::topicLine(r.sections[1].group), u"0/1 bearbeitet · 0 gefestigt · 0 fällig · Erstversuche –"_s);
    // The overview's counts are the sums over the sections.
    EXPECT_EQ(r.answered, 2);
    EXPECT_EQ(r.mastered, 1);
    EXPECT_EQ(r.due, 1);

    // The straf section has no id, yet its title still carries a bracketed part.
    const StatsReport straf = compute({}, u"straf"_s);
    ASSERT_EQ(straf.sections.size(), 1);
    EXPECT_EQ(straf.sections[0].title, u"Strafrecht (Strafrecht)"_s);
    // Progress of another subject does not count.
    EXPECT_EQ(compute({}).mastered, 1);
}

// Daily rows are not tied to a subject, so the zivil report charts them as they are. The busy day
// 2026-06-02 sits at index 12 of the window and 2026-05-21 at index 0. The row for 2026-05-20 lies
// one day before the window and adds to neither the sum nor the scale.
TEST_F(StatsReportTest, TheChartCoversFourteenDaysOfEverySubject) {
    db::DailyStatRow busy;
    busy.dayKey = u"2026-06-02"_s;
    busy.answered = 12;
    busy.correct = 9;
    db::DailyStatRow quiet;
    quiet.dayKey = u"2026-05-21"_s;
    quiet.answered = 3;
    quiet.correct = 3;
    db::DailyStatRow tooOld;
    tooOld.dayKey = u"2026-05-20"_s;
    tooOld.answered = 50;
    const StatsReport r = compute({}, u"zivil"_s, {busy, quiet, tooOld});
    // The scale is the busiest day, 12, and the sum is 12 + 3 = 15.
    EXPECT_EQ(r.chartScale(), 12);
    EXPECT_EQ(r.chartSum(), 15);
    EXPECT_EQ(r.days[12].answered, 12);
    EXPECT_EQ(r.days[12].correct, 9);
    EXPECT_EQ(r.days[0].answered, 3);
    // dayLabel shows the day of the month with two digits.
    EXPECT_EQ(stats_texts::dayLabel(r.days[12].dayKey), u"02"_s);
    EXPECT_EQ(stats_texts::chartSpoken(1), u"Balkendiagramm: 1 beantwortete Frage in den letzten 14 Lerntagen"_s);
}

} // namespace
