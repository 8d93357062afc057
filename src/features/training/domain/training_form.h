#pragma once

#include "features/training/domain/training_setup.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

/// One line of a choice sheet: a section key or a difficulty, or none for
/// the "all" line.
template <typename Value>
struct TrainingChoice {
    std::optional<Value> value;
    QString label;
    std::optional<QString> subtitle;
    int count = 0;

    /// The row's screen-reader label: label, the count and the subtitle.
    QString accessibleLabel() const {
        QString text = label + QStringLiteral(", ") + countQuestions(count);
        if (subtitle)
            text += QStringLiteral(", ") + *subtitle;
        return text;
    }
};

/// Everything the free-training page shows for one configuration, computed
/// from the setup on every change: the setting rows, the only-new switch,
/// the size stepper and the start bar. The configuration is sanitized first;
/// the page shows and starts `config`.
struct TrainingForm {
    explicit TrainingForm(QuizConfig sanitized) : config(std::move(sanitized)) {}

    QuizConfig config;
    /// a: questions the configuration admits; b: questions asked for; m:
    /// the round the start button starts.
    int available = 0;
    int requested = 0;
    int roundSize = 0;
    std::optional<int> smaller;
    std::optional<int> larger;

    bool showSections = false;
    bool showTopics = false;
    bool showDifficulties = false;
    QString sectionValue;
    QString topicValue;
    QString difficultyValue;
    /// Shown when the catalog has a playable question but offers no choice.
    std::optional<QString> singleChoiceNote;

    QString onlyNewSubtitle;
    bool onlyNewEnabled = false;

    /// "–" without a question, "Alle " + a when the choice is exhausted, else b.
    QString sizeText;

    QString startTitle;
    std::optional<QString> startSubtitle;
    /// Offered as removable chips only when nothing matches.
    QList<TrainingFilter> filterEntries;
    bool canStart = false;

    /// `subjectLabel` is the chosen subject's label, none without a subject.
    static TrainingForm compute(const TrainingSetup &setup, const QuizConfig &config,
                                const std::optional<QString> &subjectLabel);

    /// The configuration the start button starts: the sanitized one sized to m.
    QuizConfig startConfig() const { return config.copyWith({.questionCount = roundSize}); }

    /// The intro above the form, shown without quick starts when a setting row is.
    static QString intro();
    /// "Rundengröße: " + the size text, the stepper's live announcement.
    QString sizeAnnouncement() const;

    /// The choices of the section sheet: "Alle Teilbereiche", then every offered section.
    static QList<TrainingChoice<QString>> sectionChoices(const TrainingSetup &setup);
    /// The choices of the difficulty sheet; their counts follow the other filters.
    static QList<TrainingChoice<Difficulty>> difficultyChoices(const TrainingSetup &setup, const QuizConfig &config);

    /// Toggles a value of a sheet's selection; a selection of every value
    /// means no restriction and comes back empty.
    static QSet<QString> toggled(QSet<QString> selection, const QString &value, qsizetype choiceCount);
    static EnumSet<Difficulty> toggled(EnumSet<Difficulty> selection, Difficulty value, qsizetype choiceCount);
};

/// Screen-reader labels of the page's buttons.
QString settingRowAccessibleLabel(const QString &label, const QString &value);
QString shortcutAccessibleLabel(const TrainingShortcut &shortcut);

} // namespace lumora
