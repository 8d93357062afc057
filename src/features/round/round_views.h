#pragma once

#include "features/avatar/domain/character_mood.h"
#include "features/catalog/domain/catalog.h"
#include "features/quiz/domain/question_progress.h"
#include "features/quiz/domain/quiz_mode.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

/// The layout rules and texts of the round screen's parts that depend on the
/// question, the counts or the window: pure functions, tested by tables.
namespace RoundViews {

/// Section (its id, else its label), topic and "Prüfung 3.7.2025", as written.
QStringList kickerItems(const Catalog &catalog, const Question &question);
/// The items joined with " · " in capitals.
QString kickerText(const QStringList &items);
/// "Frage 3, " and the items joined as written; `number` counts from 1.
QString kickerSpoken(int number, const QStringList &items);

/// The prompt's text style by its length: the style's name and line height
/// (0 keeps the style's own).
struct PromptStyle {
    QString style;
    double lineHeight = 0;
    friend bool operator==(const PromptStyle &, const PromptStyle &) = default;
};
PromptStyle promptStyle(const QString &prompt);

/// 2.0 for titles of up to 16 characters, 0.8 for longer ones.
double titleLetterSpacing(const QString &title);

/// How a progress segment is filled: "correct", "partial", "wrong",
/// "muted" (revealed or skipped), "draft" (exam entry) or "" (no fill).
QString segmentFill(const std::optional<Outcome> &attempt, bool exam, bool hasDraft);
/// Whether one segment per item fits the window.
bool segmentsFit(int itemCount, double windowWidth);
/// The strip's height for the text scale and the label-large font size (0: none).
double stripHeight(double textScale, double labelLargeSize);

/// The verdict above a recorded answer.
struct Verdict {
    QString headline;
    /// Fixed ARGB, the same in both themes.
    quint32 color = 0;
    /// The avatar's expression beside it.
    CharacterMood mood = CharacterMood::idle;
};
Verdict verdict(Outcome outcome);
/// Room for the avatar beside the verdict.
bool verdictWide(double width, double textScale);

/// Above a text scale of 1.3 the "Unsicher" toggle leaves the main row.
bool toggleAboveButton(double textScale);

/// Whether the feedback panel shows the typed answer and the separate solution.
bool showsGivenAnswer(QuestionType type);
bool showsSolutionBlock(QuestionType type);

} // namespace RoundViews

} // namespace lumora
