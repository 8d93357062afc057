#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace lumora {

/// The seven kinds of question, in declared order; stored and read by name.
enum class QuestionType { singleChoice, multipleChoice, yesNo, paragraphInput, shortText, gapText, ordering };

inline constexpr std::array<QuestionType, 7> allQuestionTypes{
    QuestionType::singleChoice, QuestionType::multipleChoice, QuestionType::yesNo, QuestionType::paragraphInput,
    QuestionType::shortText,    QuestionType::gapText,        QuestionType::ordering};

QString questionTypeName(QuestionType type);
/// The German label ("Einfachauswahl", …).
QString questionTypeLabel(QuestionType type);
/// The instruction the round screen shows under the prompt.
QString questionTypeInstruction(QuestionType type);
/// The type with exactly this name (letter case counts); none otherwise.
std::optional<QuestionType> parseQuestionType(QStringView name);

/// How hard a question is, in declared order; stored and read by name.
enum class Difficulty { easy, medium, hard };

inline constexpr std::array<Difficulty, 3> allDifficulties{Difficulty::easy, Difficulty::medium, Difficulty::hard};

QString difficultyName(Difficulty difficulty);
/// The German label ("Leicht", "Mittel", "Schwer").
QString difficultyLabel(Difficulty difficulty);
/// The difficulty with exactly this name; none for any other name.
std::optional<Difficulty> parseDifficulty(QStringView name);

} // namespace lumora
