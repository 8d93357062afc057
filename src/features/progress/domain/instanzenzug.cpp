/*
 * Splits a subject's playable question count into four near-equal quarters, one per court
 * instance, and places the mastered count on that ladder. Each quarter is done, current or locked,
 * and is cut into stages of ten. Instanzenzug::compute builds the levels, and current(),
 * stageLabel() and nextGoal() read the first level in progress. stageSegmentFills turns one level
 * into bar fills, and computeInstanzenzug supplies the counts from a catalog and its progress.
 */
#include "instanzenzug.h"

#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question.h"
#include "features/progress/data/progress_map.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {
// Rounds i·total/4 up without floating point.
int quarterCeil(int i, int total) { return (i * total + 3) / 4; }

int lastStageIndex(const InstanzLevel &level) { return std::max(level.stageCount() - 1, 0); }
} // namespace

QString instanzLabel(Instanz instanz) {
    switch (instanz) {
    case Instanz::bezirksgericht: return u"Bezirksgericht"_s;
    case Instanz::landesgericht: return u"Landesgericht"_s;
    case Instanz::oberlandesgericht: return u"Oberlandesgericht"_s;
    case Instanz::obersterGerichtshof: return u"Oberster Gerichtshof"_s;
    }
    // Reached only for a value outside the four enumerators, such as one cast from an int; the
    // label is then empty.
    return {};
}

QString instanzLabelAfterBisZum(Instanz instanz) {
    // Only the highest court changes after "bis zum"; the other three labels read the same.
    return instanz == Instanz::obersterGerichtshof ? u"Obersten Gerichtshof"_s : instanzLabel(instanz);
}

QString instanzNumeral(Instanz instanz) {
    // Indexed by the enumerator's position, so this table must keep the enum's order and size.
    static const QString numerals[] = {u"I"_s, u"II"_s, u"III"_s, u"IV"_s};
    return numerals[static_cast<int>(instanz)];
}

// Stages of ten, rounded up and at least one: a span of 25 has 3 stages, and a span of 0 has 1.
int InstanzLevel::stageCount() const { return std::max((span() + 9) / 10, 1); }

int InstanzLevel::stageIndex() const {
    // Progress 30 on a span of 30 gives 3, which is clamped to the last stage, 2.
    return std::clamp(progress / 10, 0, std::max((span() + 9) / 10 - 1, 0));
}

int InstanzLevel::toNextStage() const {
    // Progress 12 on a span of 25 lies in stage 1, which ends at 20, so 8 remain; the last stage
    // ends at the span.
    return std::max(std::min(10 * stageIndex() + 10, span()) - progress, 0);
}

int InstanzLevel::stageLength(int stage) const { return std::clamp(span() - 10 * stage, 0, 10); }

Instanzenzug Instanzenzug::compute(int mastered, int total) {
    Instanzenzug zug;
    zug.total = std::max(total, 0);
    zug.mastered = std::clamp(mastered, 0, zug.total);
    for (int i = 0; i < 4; ++i) {
        InstanzLevel &level = zug.levels[static_cast<size_t>(i)];
        level.instanz = static_cast<Instanz>(i);
        // Boundaries are ceil(i·total/4). A total of 10 gives 0, 3, 5, 8 and 10, so the spans are
        // 3, 2, 3 and 2 and add up to the total.
        level.start = quarterCeil(i, zug.total);
        level.end = quarterCeil(i + 1, zug.total);
        level.progress = std::clamp(zug.mastered - level.start, 0, level.span());
        if (zug.mastered >= level.end)
            level.status = InstanzStatus::done;
        else if (zug.mastered < level.start)
            level.status = InstanzStatus::locked;
        else
            level.status = InstanzStatus::current;
    }
    return zug;
}

const InstanzLevel &Instanzenzug::current() const {
    const auto it = std::find_if(levels.begin(), levels.end(),
                                 [](const InstanzLevel &l) { return l.status == InstanzStatus::current; });
    // When no level is current, for example all done or a total of 0, this is the Oberster
    // Gerichtshof.
    return it != levels.end() ? *it : levels.back();
}

QString Instanzenzug::stageLabel() const {
    const InstanzLevel &level = current();
    return u"Etappe "_s + QString::number(level.stageIndex() + 1) + u" von "_s + QString::number(level.stageCount());
}

QString Instanzenzug::nextGoal() const {
    if (total > 0 && mastered >= total)
        return u"alle "_s + QString::number(total) + u" Fragen gefestigt"_s;
    const InstanzLevel &level = current();
    const int missing = level.toNextStage();
    QString goal = u"noch "_s + QString::number(missing) + (missing == 1 ? u" Frage"_s : u" Fragen"_s);
    // Within a level the goal is its next stage, counted from 1, hence index + 2. At the last
    // stage the goal is the next instance, or the end.
    if (level.stageIndex() < lastStageIndex(level))
        return goal + u" bis Etappe "_s + QString::number(level.stageIndex() + 2);
    if (level.instanz == Instanz::obersterGerichtshof)
        return goal + u" bis zum Abschluss"_s;
    const auto next = static_cast<Instanz>(static_cast<int>(level.instanz) + 1);
    return goal + u" bis zum "_s + instanzLabelAfterBisZum(next);
}

// A question without stored progress counts as not mastered.
Instanzenzug computeInstanzenzug(const Catalog &catalog, const ProgressMap &progress, Instant now) {
    int mastered = 0;
    for (const Question *question : catalog.playable()) {
        const QuestionProgress *p = progress.find(question->id);
        if (p && p->status(now) == LearningStatus::mastered)
            ++mastered;
    }
    return Instanzenzug::compute(mastered, static_cast<int>(catalog.playable().size()));
}

QList<qreal> stageSegmentFills(const InstanzLevel &level) {
    const int span = level.span();
    const int stages = std::max(1, level.stageCount());
    if (stages > 12)
        return {span > 0 ? std::clamp(qreal(level.progress) / span, 0.0, 1.0) : 0.0};
    QList<qreal> fills;
    // A span of 25 with progress 12 gives fills of 1.0, 0.2 and 0.0.
    for (int i = 0; i < stages; ++i) {
        const int length = level.stageLength(i);
        if (length == 0)
            fills << (level.status == InstanzStatus::done ? 1.0 : 0.0);
        else
            fills << std::clamp(qreal(level.progress - 10 * i) / length, 0.0, 1.0);
    }
    return fills;
}

} // namespace lumora
