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

#include <memory>

namespace lumora {

/// The questions of a new round, in play order; never one id twice.
struct PickResult {
    QStringList ids;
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
    Instant _now;
    std::unique_ptr<RandomSource> _ownRandom;
    RandomSource *_random;
};

} // namespace lumora
