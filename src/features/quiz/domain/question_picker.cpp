/*
 * Chooses and orders the questions of a round. `candidates` filters the catalog's playable
 * questions by the configuration's id list, area, sections, topics and difficulties, and by
 * learning state where the mode or `onlyNew` asks for it. `pick` then orders that list by mode and
 * cuts it to the question count. `groupCaseStudies` gathers the parts of each case study into one
 * run. Learning state comes through `progressOf`, from the id hash or from the by-place store
 * depending on the constructor, and every random draw uses one source, borrowed or owned.
 */
#include "features/quiz/domain/question_picker.h"

#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace lumora {

namespace {

// The state handed out for an id without a hash entry; it lives for the whole program, so
// `progressOf` can return it by reference.
const QuestionProgress neverAnswered{};

// Negative attempts also count as new, matching `isDue`, which needs attempts above zero.
bool isNew(const QuestionProgress &p) {
    return p.attempts <= 0;
}

// Sorts by a key computed once per question: the keys come from hash
// lookups, which would otherwise run twice per comparison.
template <typename KeyOf>
void sortByKey(QList<const Question *> &list, KeyOf keyOf) {
    using Key = decltype(keyOf(list.front()));
    // The stable sort keeps catalog order among equal keys, so ties never depend on the sort.
    std::vector<std::pair<Key, const Question *>> keyed;
    keyed.reserve(std::size_t(list.size()));
    for (const Question *q : list)
        keyed.emplace_back(keyOf(q), q);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i] = keyed[std::size_t(i)].second;
}

// A negative n also passes the size test and clears the list, because it resizes to zero.
QList<const Question *> firstN(QList<const Question *> list, int n) {
    if (list.size() > n)
        list.resize(std::max(n, 0));
    return list;
}

} // namespace

// The owned source exists only when no `random` is passed. `_ownRandom` is declared before
// `_random`, so it is built before `_random` takes its address.
QuestionPicker::QuestionPicker(std::shared_ptr<const Catalog> catalog, QHash<QString, QuestionProgress> progress,
                               Instant now, RandomSource *random)
    : _catalog(std::move(catalog)), _progress(std::move(progress)), _now(now),
      _ownRandom(random ? nullptr : std::make_unique<SeededRandomSource>(SeededRandomSource::unseeded())),
      _random(random ? random : _ownRandom.get()) {}

QuestionPicker::QuestionPicker(std::shared_ptr<const Catalog> catalog, ProgressByQuestion progress, Instant now,
                               RandomSource *random)
    : _catalog(std::move(catalog)), _progressByQuestion(std::move(progress)), _now(now),
      _ownRandom(random ? nullptr : std::make_unique<SeededRandomSource>(SeededRandomSource::unseeded())),
      _random(random ? random : _ownRandom.get()) {}

// Only playable questions are looked up, and the catalog finds each of them
// by its id: by place or by id, the lookup finds the same state.
const QuestionProgress &QuestionPicker::progressOf(const Question &question) const {
    // A picker built from a `ProgressByQuestion` leaves the hash empty and never reads it.
    if (_progressByQuestion)
        return _progressByQuestion->of(question);
    const auto it = _progress.constFind(question.id);
    return it == _progress.cend() ? neverAnswered : *it;
}

// An empty section, topic or difficulty set means no restriction. A present id list restricts even
// when it is empty, so an empty list gives no candidates.
QList<const Question *> QuestionPicker::candidates(const QuizConfig &config) const {
    QSet<QString> listed;
    if (config.questionIds())
        listed = QSet<QString>(config.questionIds()->cbegin(), config.questionIds()->cend());

    QList<const Question *> result;
    for (const Question *q : _catalog->playable()) {
        if (config.questionIds() && !listed.contains(q->id))
            continue;
        if (config.areaId() && q->areaId != *config.areaId())
            continue;
        if (!config.sectionKeys().isEmpty() && !config.sectionKeys().contains(Catalog::sectionKeyOf(*q)))
            continue;
        if (!config.topicIds().isEmpty() && !config.topicIds().contains(q->topicId))
            continue;
        // Once any difficulty is required, a question without a difficulty drops out.
        if (!config.difficulties().isEmpty() && !(q->difficulty && config.difficulties().contains(*q->difficulty)))
            continue;
        // Progress is looked up only when a test below needs it, so training, exam, duel and daily
        // filtering skip the lookups.
        if (config.onlyNew() || config.mode() == QuizMode::review || config.mode() == QuizMode::mistakes) {
            const QuestionProgress &p = progressOf(*q);
            if (config.onlyNew() && !isNew(p))
                continue;
            if (config.mode() == QuizMode::review && !p.isDue(_now))
                continue;
            if (config.mode() == QuizMode::mistakes) {
                // Kept are questions whose last outcome was wrong, partial, skipped or revealed,
                // or that are marked unsure; `status` checks these before due and box.
                const LearningStatus s = p.status(_now);
                if (s != LearningStatus::wrong && s != LearningStatus::unsure)
                    continue;
            }
        }
        result.push_back(q);
    }
    return result;
}

PickResult QuestionPicker::pick(const QuizConfig &config) const {
    QList<const Question *> list = candidates(config);
    const int n = config.questionCount();

    switch (config.mode()) {
    case QuizMode::training:
    case QuizMode::exam:
    case QuizMode::duel:
        // Training, exam and duel shuffle the whole candidate list before cutting, so the cut does
        // not favour catalog order.
        shuffleInPlace(list, *_random);
        list = firstN(std::move(list), n);
        break;
    case QuizMode::mistakes:
        // Newest first; a question without a time sorts after every dated one.
        sortByKey(list, [this](const Question *q) {
            // No time gives key (true, 0), after every dated (false, …) key. With times 100 and
            // 200, the keys are (false, -101) and (false, -201), so 200, the newer one, comes
            // first.
            const auto &at = progressOf(*q).lastAnsweredAt;
            // ~x reverses the order of x without the overflow of -x.
            return std::pair(!at.has_value(), at ? ~at->micros() : qint64(0));
        });
        list = firstN(std::move(list), n);
        break;
    case QuizMode::review:
        sortByKey(list, [this](const Question *q) {
            const QuestionProgress &p = progressOf(*q);
            // The key false sorts before true, so questions whose solution changed come first,
            // then by earliest due time. A missing due time sorts as `now`.
            return std::pair(!p.solutionChanged, p.dueAt.value_or(_now).micros());
        });
        list = firstN(std::move(list), n);
        break;
    case QuizMode::daily:
        list = dailyMix(list, n);
        break;
    case QuizMode::akte: {
        // Maps each listed id to its position in the configured list. Without a list every
        // question gets 0, so catalog order stays.
        QHash<QString, qsizetype> position;
        if (config.questionIds()) {
            const QStringList &ids = *config.questionIds();
            // Walking backwards lets the first occurrence of a repeated id overwrite later ones,
            // so a repeated id keeps its earliest position.
            for (qsizetype i = ids.size() - 1; i >= 0; --i)
                position.insert(ids[i], i);
        }
        // Ids not in the list get `position.size()`, one past every listed position, so they
        // follow all listed questions.
        sortByKey(list, [&](const Question *q) { return position.value(q->id, position.size()); });
        list = firstN(std::move(list), n);
        break;
    }
    }
    // Grouping can move parts of a case study but keeps the picked set.
    return PickResult{groupCaseStudies(list)};
}

// Due and new questions never overlap, since `isDue` needs attempts above zero. For example, with
// n = 10, 5 due and 4 new, the round takes 3 due, then 4 new, then 3 drawn from the 2 remaining
// due and the answered ones not due.
QList<const Question *> QuestionPicker::dailyMix(const QList<const Question *> &candidates, int n) const {
    QList<const Question *> due;
    QList<const Question *> fresh;
    for (const Question *q : candidates) {
        const QuestionProgress &p = progressOf(*q);
        if (p.isDue(_now))
            due.push_back(q);
        else if (isNew(p))
            fresh.push_back(q);
    }
    shuffleInPlace(due, *_random);
    shuffleInPlace(fresh, *_random);

    QList<const Question *> taken;
    QSet<const Question *> placed;
    const auto take = [&](const Question *q) {
        taken.push_back(q);
        placed.insert(q);
    };
    // At most three due questions come first, fewer when n is smaller. A negative n takes none
    // here or below.
    for (qsizetype i = 0; i < std::min<qsizetype>(due.size(), std::min(n, 3)); ++i)
        take(due[i]);
    for (qsizetype i = 0; i < fresh.size() && taken.size() < n; ++i)
        take(fresh[i]);
    // The rest holds the due questions beyond the first three and the answered questions that are
    // not yet due, shuffled again.
    if (taken.size() < n) {
        QList<const Question *> rest;
        for (const Question *q : candidates) {
            if (!placed.contains(q))
                rest.push_back(q);
        }
        shuffleInPlace(rest, *_random);
        for (qsizetype i = 0; i < rest.size() && taken.size() < n; ++i)
            take(rest[i]);
    }
    return taken;
}

// Only parts that were picked are grouped. Each case study appears where its first picked part
// stood, with its parts sorted by part number. Other questions keep their relative order.
QStringList QuestionPicker::groupCaseStudies(const QList<const Question *> &taken) {
    QHash<QString, QList<const Question *>> parts;
    for (const Question *q : taken) {
        if (q->caseStudy)
            parts[q->caseStudy->id].push_back(q);
    }

    QStringList ids;
    ids.reserve(taken.size());
    QSet<QString> placed;
    const auto place = [&](const Question *q) {
        // The placed set is keyed by id, so no id enters a round twice even
        // if a list handed in repeated one.
        if (!placed.contains(q->id)) {
            placed.insert(q->id);
            ids.push_back(q->id);
        }
    };
    for (const Question *q : taken) {
        // A part already placed with its case study is skipped when its own turn comes.
        if (placed.contains(q->id))
            continue;
        if (!q->caseStudy) {
            place(q);
            continue;
        }
        // A copy is sorted, so `parts` stays unchanged. The stable sort keeps the picked order
        // among equal part numbers.
        QList<const Question *> group = parts.value(q->caseStudy->id);
        std::stable_sort(group.begin(), group.end(),
                         [](const Question *a, const Question *b) { return a->caseStudy->part < b->caseStudy->part; });
        for (const Question *part : group)
            place(part);
    }
    return ids;
}

// Starts from the options' catalog order. That order is returned as it is when the question does
// not shuffle or has fewer than two options.
QStringList QuestionPicker::displayOrder(const Question &question) const {
    QStringList order;
    order.reserve(question.answers.size());
    for (const Answer &a : question.answers)
        order.push_back(a.id);
    if (!question.shuffle || order.size() < 2)
        return order;

    switch (question.type) {
    case QuestionType::singleChoice:
    case QuestionType::multipleChoice:
    case QuestionType::yesNo:
        shuffleInPlace(order, *_random);
        return order;
    case QuestionType::ordering: {
        // Shown in its solved order, the question would answer itself.
        for (int attempt = 0; attempt < 8; ++attempt) {
            shuffleInPlace(order, *_random);
            // When the question stores no correct order, the freshly shuffled order itself serves
            // as the solution.
            const QStringList &solution = question.correctOrder ? *question.correctOrder : order;
            if (order != solution)
                return order;
        }
        // Reached after eight shuffles each matched the solution. Reversing then turns the solved
        // order into another order when its ids differ.
        std::reverse(order.begin(), order.end());
        return order;
    }
    case QuestionType::paragraphInput:
    case QuestionType::shortText:
    // Typed questions have no options to rearrange, so their stored order is returned.
    case QuestionType::gapText: break;
    }
    return order;
}

} // namespace lumora
