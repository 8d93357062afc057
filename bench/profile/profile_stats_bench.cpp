// The statistics page's rebuild over 10,000 questions and 100,000 stored
// answers (goal: at most 30 ms), beside a bare loop that only touches the
// same rows, and the profile's readiness of every subject over 10,000
// questions (goal: at most 10 ms).
#include "catalog_generator.h"

#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"
#include "features/profile/domain/readiness.h"
#include "features/progress/domain/stats_report.h"

#include <benchmark/benchmark.h>

#include <QHash>

namespace {

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

// Reference time for the due dates and for the daily stats' day keys.
const Instant now = Instant::fromUtc(2026, 5, 4, 8);
constexpr int kQuestions = 10000;
constexpr int kAnswers = 100000;

// A function-local static, so the 10,000-question catalog (seed 7) is generated and parsed once,
// on first use, and shared by all three benchmarks.
std::shared_ptr<const Catalog> catalog() {
    static const std::shared_ptr<const Catalog> c =
        Catalog::parseBytes(CatalogGenerator::generate({.questions = kQuestions, .seed = 7})).catalog();
    return c;
}

// Most questions answered, spread over the boxes, outcomes and due times.
const QHash<QString, QuestionProgress> &progress() {
    // Built once. attempts cycles through 0–8, so every ninth question has box 0 and no outcome or
    // due time. The others get box 1–5 and a due time between five days before and five days after
    // now. For example, i = 3 gives attempts 3, box 4 and a due time two days before now.
    static const QHash<QString, QuestionProgress> p = [] {
        QHash<QString, QuestionProgress> out;
        int i = 0;
        for (const Question &q : catalog()->questions()) {
            QuestionProgress qp;
            qp.attempts = i % 9;
            qp.box = qp.attempts == 0 ? 0 : 1 + i % 5;
            if (qp.attempts > 0) {
                qp.lastOutcome = Outcome(i % 5);
                qp.dueAt = now.addSecs(qint64(i % 11 - 5) * 86400);
            }
            // Every 13th question is unsure, whether or not it has attempts.
            qp.unsure = i % 13 == 0;
            out.insert(q.id, qp);
            ++i;
        }
        return out;
    }();
    return p;
}

// Answers to every question in turn, a few of questions no longer in the catalog.
const std::vector<AnswerFact> &answers() {
    static const std::vector<AnswerFact> a = [] {
        std::vector<AnswerFact> out;
        out.reserve(kAnswers);
        const auto &questions = catalog()->questions();
        for (int i = 0; i < kAnswers; ++i) {
            // Every 97th answer carries a "gone-" id that matches no catalog question, so the
            // rebuild meets failed question look-ups. The other answers cycle through the
            // catalog's questions.
            const QString id = i % 97 == 0 ? u"gone-"_s + QString::number(i) : questions[i % questions.size()].id;
            // The third field is true only while i is below the number of catalog questions. Every
            // 17th answer has no duration, and the rest carry i % 400000.
            out.push_back({id, Outcome(i % 5), i < questions.size(), i % 17 == 0 ? std::nullopt
                                                                                  : std::optional<qint64>(i % 400000)});
        }
        return out;
    }();
    return a;
}

// Sixty rows, one per day, from today's key back 59 days, with small cycling counts.
std::vector<db::DailyStatRow> dailyStats() {
    std::vector<db::DailyStatRow> rows;
    for (int back = 0; back < 60; ++back) {
        db::DailyStatRow row;
        row.dayKey = LearningCalendar::shiftDayKey(LearningCalendar::instance().dayKey(now), -back);
        row.answered = 10 + back % 7;
        row.correct = 5 + back % 5;
        rows.push_back(row);
    }
    return rows;
}

// Returns a pointer into the static hash, which lives for the whole run, or nullptr for an id
// without progress.
ProgressLookup lookup() {
    return [](const QString &id) {
        const auto &p = progress();
        const auto it = p.constFind(id);
        return it == p.cend() ? nullptr : &*it;
    };
}

void BM_StatsRebuild(benchmark::State &state) {
    const auto whole = catalog();
    // range(0) chooses the scope: 0 uses the whole catalog, and 1 the catalog narrowed by forArea
    // to the first area.
    const auto subject = state.range(0) ? whole->forArea(whole->areas().first().id) : whole;
    const auto rows = dailyStats();
    const ProgressLookup find = lookup();
    // Builds the 100,000 answers before the loop, so their construction is not timed.
    answers();
    for (auto _ : state) {
        StatsReport report = StatsReport::compute(*subject, find, answers(), rows, now, LearningCalendar::instance());
        benchmark::DoNotOptimize(report);
    }
    // Taken after the loop, these counters record how much data was measured.
    state.counters["playable"] = double(subject->playable().size());
    state.counters["answers"] = double(answers().size());
}

// Only what any rebuild must do: one progress look-up per playable question
// and one question look-up per answer.
void BM_BareLoopOverTheSameRows(benchmark::State &state) {
    const auto whole = catalog();
    const auto subject = state.range(0) ? whole->forArea(whole->areas().first().id) : whole;
    const ProgressLookup find = lookup();
    answers();
    for (auto _ : state) {
        qint64 answered = 0;
        for (const Question *q : subject->playable())
            answered += find(q->id) != nullptr;
        qint64 known = 0;
        qint64 time = 0;
        for (const AnswerFact &a : answers()) {
            // Per answer, only the question look-up and the duration sum, with a missing duration
            // counted as 0. DoNotOptimize on the three sums keeps the loops from being removed.
            known += subject->questionById(a.questionId) != nullptr;
            time += a.durationMs.value_or(0);
        }
        benchmark::DoNotOptimize(answered);
        benchmark::DoNotOptimize(known);
        benchmark::DoNotOptimize(time);
    }
}

// Readiness of every subject over the whole catalog, with the first area as the chosen one. There
// is no range argument.
void BM_ProfileReadiness(benchmark::State &state) {
    const auto whole = catalog();
    const QString chosen = whole->areas().first().id;
    const ProgressLookup find = lookup();
    for (auto _ : state) {
        QList<SubjectReadiness> subjects = examReadiness(*whole, chosen, find, now);
        benchmark::DoNotOptimize(subjects);
    }
    state.counters["playable"] = double(whole->playable().size());
}

// 0: without a chosen subject (every question), 1: the first subject.
BENCHMARK(BM_StatsRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopOverTheSameRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileReadiness)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
