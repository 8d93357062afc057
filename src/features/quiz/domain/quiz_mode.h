#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace lumora {

/// The seven kinds of round, in declared order; stored and transported by name.
enum class QuizMode { training, mistakes, review, exam, daily, duel, akte };

inline constexpr std::array<QuizMode, 7> allQuizModes{QuizMode::training, QuizMode::mistakes, QuizMode::review,
                                                      QuizMode::exam,     QuizMode::daily,    QuizMode::duel,
                                                      QuizMode::akte};

QString quizModeName(QuizMode mode);
/// The German title ("Freies Training", …), used when a round has no title of its own.
QString quizModeLabel(QuizMode mode);
/// The German one-line description shown on the round setup screen.
QString quizModeDescription(QuizMode mode);
/// The name of the mode's outlined icon in the design system's icon set
/// ("school", "replay", "style", "timer", "wb_sunny", "bolt", "folder_open").
QString quizModeIcon(QuizMode mode);

/// The mode with exactly this name (letter case counts). Throws
/// QuizFormatError for any other text: a stored or routed mode is never guessed.
QuizMode parseQuizMode(QStringView name);

} // namespace lumora
