#pragma once

#include "core/time/instant.h"
#include "features/catalog/domain/area.h"
#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question_type.h"
#include "features/progress/data/progress_map.h"
#include "features/quiz/domain/question_picker.h"
#include "features/quiz/domain/quiz_config.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace lumora {

/// "1 Frage", "0 Fragen", "7 Fragen": every question count of the training
/// setup and the topic picker.
QString countQuestions(int n);

/// The three quick starts of free training, in display order.
enum class TrainingShortcutKind { last, onlyNew, weakest };

/// The heading of a quick start ("Wie zuletzt", …).
QString trainingShortcutKindLabel(TrainingShortcutKind kind);

/// One quick start: its heading kind, the line under it, and the round it starts.
struct TrainingShortcut {
    TrainingShortcutKind kind = TrainingShortcutKind::last;
    QString label;
    QuizConfig config;
};

/// One active restriction of a configuration, named for the learner, with
/// the configuration that takes it out.
struct TrainingFilter {
    QString label;
    QuizConfig without;
};

/// Every rule behind the free-training form: which sections, topics and
/// difficulties the subject offers, how many questions a configuration
/// yields, how a configuration is brought into range, how it is named, and
/// the quick starts. Built afresh from the subject's catalog, the learning
/// state and the current time; reads nothing else and writes nothing.
class TrainingSetup {
public:
    static constexpr int minSize = 5;
    static constexpr int maxSize = 30;
    /// The round sizes the form steps through; there is no 25.
    static constexpr std::array<int, 5> sizeSteps{5, 10, 15, 20, 30};

    TrainingSetup(std::shared_ptr<const Catalog> catalog, const ProgressMap &progress, Instant now);

    /// The form's starting point: a training round of 10 over the preferred sections.
    static QuizConfig defaultConfig(const QSet<QString> &preferredSections = {});

    /// The catalog's sections with at least one playable question, in catalog order.
    const QList<const Section *> &sections() const { return _sections; }
    /// Of easy, medium and hard, those that a playable question carries.
    const QList<Difficulty> &difficulties() const { return _difficulties; }
    /// The playable questions of the catalog.
    int total() const { return int(_catalog->playable().size()); }
    const Catalog &catalog() const { return *_catalog; }

    /// The offered sections whose key is in `keys`; all of them for an empty set.
    QList<const Section *> sectionsOf(const QSet<QString> &keys) const;
    /// The topics with playable questions of `sectionsOf(keys)`, section by section.
    QList<const Topic *> topics(const QSet<QString> &keys) const;

    /// How many questions the configuration admits.
    int available(const QuizConfig &config) const;
    /// Drops sections, topics and difficulties the catalog does not offer
    /// (a full selection becomes "all") and clamps the size to 5 … 30.
    QuizConfig sanitize(const QuizConfig &config) const;
    /// The restrictions joined with " · ", or "ganzes Fach" without any.
    QString describe(const QuizConfig &config) const;
    /// One entry per active restriction of a sanitized configuration.
    QList<TrainingFilter> filters(const QuizConfig &config) const;
    /// Up to three quick starts: the last training, the never-answered
    /// questions and the weakest section, each only when it yields a question.
    QList<TrainingShortcut> shortcuts(const std::optional<QString> &areaId,
                                      const std::optional<QuizConfig> &last) const;
    /// Mastered questions of the section, or of the whole catalog without one.
    int mastered(const Section *section = nullptr) const;

    /// The next size step above the round the configuration yields; none when
    /// the choice is exhausted or no step is left.
    static std::optional<int> largerSize(int count, int available);
    /// The last size step below the round the configuration yields, or none.
    static std::optional<int> smallerSize(int count, int available);

private:
    /// The learning stand of a section or of the whole catalog.
    struct Stand {
        const Section *section = nullptr;
        int total = 0;
        int mastered = 0;
        int inBoxes = 0;
        int answered = 0;

        bool weakerThan(const Stand &other) const;
    };

    Stand stand(const Section *section) const;
    QString topicsLabel(const QuizConfig &config) const;

    std::shared_ptr<const Catalog> _catalog;
    QHash<QString, QuestionProgress> _progress;
    Instant _now;
    QuestionPicker _picker;
    QList<const Section *> _sections;
    QList<Difficulty> _difficulties;
};

} // namespace lumora
