#pragma once

#include "core/time/instant.h"
#include "features/catalog/domain/catalog.h"
#include "features/quiz/domain/question_progress.h"
#include "features/quiz/domain/quiz_config.h"
#include "features/quiz/domain/random_source.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lumora {

/// The questions of a new round, in play order; never one id twice.
struct PickResult {
    QStringList ids;
};

/// The learning state of one catalog's questions, by their place in the
/// catalog: the form a round start reads, whose lookups need no hashing. A
/// question without a stored state holds a never-answered one. Only
/// questions of the catalog it was made for may be asked for or set.
class ProgressByQuestion {
public:
    /// Every question of `catalog` never answered.
    explicit ProgressByQuestion(const Catalog &catalog)
        : _first(catalog.questions().constData()), _count(std::size_t(catalog.questions().size())) {}

    const QuestionProgress &of(const Question &question) const {
        const std::size_t at = indexOf(question);
        return at < _states.size() ? _states[at] : _neverAnswered;
    }
    void set(const Question &question, const QuestionProgress &progress) {
        // Sized on the first state, so a round that reads none allocates nothing.
        if (_states.empty())
            _states.resize(_count);
        _states.at(indexOf(question)) = progress;
    }

private:
    // By address, as the catalog tells its own questions apart: any other
    // question lands outside the list.
    std::size_t indexOf(const Question &question) const {
        return (reinterpret_cast<std::uintptr_t>(&question) - reinterpret_cast<std::uintptr_t>(_first)) /
               sizeof(Question);
    }

    const Question *_first;
    std::size_t _count;
    std::vector<QuestionProgress> _states;
    QuestionProgress _neverAnswered;
};

/// Decides which playable questions a round asks, in which order, and in
/// which order each question's options are shown. Built for one use from the
/// catalog, the learning state of all questions (an id without an entry was
/// never answered), the instant for every due test, and a random source.
class QuestionPicker {
public:
    /// `random` is borrowed and must outlive the picker; without one the
    /// picker draws from its own unseeded source.
    QuestionPicker(std::shared_ptr<const Catalog> catalog, QHash<QString, QuestionProgress> progress, Instant now,
                   RandomSource *random = nullptr);
    /// The same picker from the states of `catalog`'s own questions: the
    /// same candidates, picks and orders as with those states by id.
    QuestionPicker(std::shared_ptr<const Catalog> catalog, ProgressByQuestion progress, Instant now,
                   RandomSource *random = nullptr);

    /// Every playable question the configuration admits, in catalog order.
    /// The pointers stay valid as long as the catalog lives.
    QList<const Question *> candidates(const QuizConfig &config) const;
    PickResult pick(const QuizConfig &config) const;
    /// The order in which the question's options are shown for the whole
    /// round. An ordering question never starts in its solved order.
    QStringList displayOrder(const Question &question) const;

private:
    const QuestionProgress &progressOf(const Question &question) const;
    QList<const Question *> dailyMix(const QList<const Question *> &candidates, int n) const;
    static QStringList groupCaseStudies(const QList<const Question *> &taken);

    std::shared_ptr<const Catalog> _catalog;
    QHash<QString, QuestionProgress> _progress;
    std::optional<ProgressByQuestion> _progressByQuestion;
    Instant _now;
    std::unique_ptr<RandomSource> _ownRandom;
    RandomSource *_random;
};

} // namespace lumora
