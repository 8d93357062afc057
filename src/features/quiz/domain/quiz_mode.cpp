/*
 * Maps each QuizMode to its stored name, German label, German description and icon name, using one
 * exhaustive switch per text, and turns a stored name back into a mode. parseQuizMode does not
 * keep its own table: it hands allQuizModes and quizModeName to enumByName, so the names written
 * here are exactly the names it accepts. A new enumerator needs a case in every switch and an
 * entry in allQuizModes.
 */
#include "features/quiz/domain/quiz_mode.h"

#include "core/util/enum_names.h"

#include "features/quiz/domain/quiz_format_error.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// These strings are the stored form of a mode, written into saved round configurations, so
// renaming one makes older records fail in parseQuizMode.
QString quizModeName(QuizMode mode) {
    switch (mode) {
    case QuizMode::training: return u"training"_s;
    case QuizMode::mistakes: return u"mistakes"_s;
    case QuizMode::review: return u"review"_s;
    case QuizMode::exam: return u"exam"_s;
    case QuizMode::daily: return u"daily"_s;
    case QuizMode::duel: return u"duel"_s;
    case QuizMode::akte: return u"akte"_s;
    }
    // Reached only for a value outside the declared enumerators, such as a cast integer; the empty
    // name it returns matches no mode when parsed back.
    return {};
}

QString quizModeLabel(QuizMode mode) {
    switch (mode) {
    case QuizMode::training: return u"Freies Training"_s;
    case QuizMode::mistakes: return u"Fehlertraining"_s;
    case QuizMode::review: return u"Lernkartei"_s;
    case QuizMode::exam: return u"Prüfungssimulation"_s;
    case QuizMode::daily: return u"Tagesrunde"_s;
    case QuizMode::duel: return u"Zeitduell"_s;
    case QuizMode::akte: return u"Aktenlauf"_s;
    }
    return {};
}

QString quizModeDescription(QuizMode mode) {
    switch (mode) {
    case QuizMode::training:
        return u"Themen, Schwierigkeit und Rundengröße frei wählen. Erklärung nach jeder Antwort."_s;
    case QuizMode::mistakes:
        return u"Falsch beantwortete und als unsicher markierte Fragen gezielt wiederholen."_s;
    case QuizMode::review: return u"Fällige Wiederholungen nach dem Fächer-Prinzip bearbeiten."_s;
    case QuizMode::exam: return u"Mit Zeitlimit, Markieren und Überspringen. Lösungen erst nach der Abgabe."_s;
    case QuizMode::daily:
        return u"Kurze Mischung aus Wiederholungen und neuen Fragen mit einmaliger Tagesbelohnung."_s;
    case QuizMode::duel: return u"Kurze Runde gegen die eigene Bestleistung bei gleichen Regeln."_s;
    case QuizMode::akte: return u"Einen Akt in Etappen bearbeiten, Stempel sammeln und abschließen."_s;
    }
    return {};
}

QString quizModeIcon(QuizMode mode) {
    switch (mode) {
    case QuizMode::training: return u"school"_s;
    case QuizMode::mistakes: return u"replay"_s;
    case QuizMode::review: return u"style"_s;
    case QuizMode::exam: return u"timer"_s;
    case QuizMode::daily: return u"wb_sunny"_s;
    case QuizMode::duel: return u"bolt"_s;
    case QuizMode::akte: return u"folder_open"_s;
    }
    return {};
}

// The Kind::format error names the rejected text, e.g. "Unbekannter Rundenmodus duell" for the
// input "duell".
QuizMode parseQuizMode(QStringView name) {
    if (const auto mode = enumByName<QuizMode>(allQuizModes, quizModeName, name))
        return *mode;
    throw QuizFormatError(QuizFormatError::Kind::format, u"Unbekannter Rundenmodus "_s + name.toString());
}

} // namespace lumora
