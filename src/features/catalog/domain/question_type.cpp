/*
 * Maps question types and difficulties to English names, German labels and, for types, German
 * instructions. Parsing goes the other way by passing enumByName the full value list and the name
 * function.
 */
#include "features/catalog/domain/question_type.h"

#include "core/util/enum_names.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

QString questionTypeName(QuestionType type) {
    switch (type) {
    case QuestionType::singleChoice: return u"singleChoice"_s;
    case QuestionType::multipleChoice: return u"multipleChoice"_s;
    case QuestionType::yesNo: return u"yesNo"_s;
    case QuestionType::paragraphInput: return u"paragraphInput"_s;
    case QuestionType::shortText: return u"shortText"_s;
    case QuestionType::gapText: return u"gapText"_s;
    case QuestionType::ordering: return u"ordering"_s;
    }
    // Reached only for a value outside the enumeration, such as one cast from an integer; the name
    // is then an empty string, as it is in the other mapping functions below.
    return {};
}

QString questionTypeLabel(QuestionType type) {
    switch (type) {
    case QuestionType::singleChoice: return u"Einfachauswahl"_s;
    case QuestionType::multipleChoice: return u"Mehrfachauswahl"_s;
    case QuestionType::yesNo: return u"Ja / Nein"_s;
    case QuestionType::paragraphInput: return u"Paragrafeneingabe"_s;
    case QuestionType::shortText: return u"Kurzantwort"_s;
    case QuestionType::gapText: return u"Lückentext"_s;
    case QuestionType::ordering: return u"Reihenfolge"_s;
    }
    return {};
}

QString questionTypeInstruction(QuestionType type) {
    switch (type) {
    case QuestionType::singleChoice: return u"Genau eine Antwort ist richtig."_s;
    // Mentions "none" because a multiple-choice question may have an empty solution list, which
    // Question::noneCorrect reports.
    case QuestionType::multipleChoice: return u"Keine, eine, mehrere oder alle Antworten können richtig sein."_s;
    case QuestionType::yesNo: return u"Wähle Ja oder Nein."_s;
    case QuestionType::paragraphInput: return u"Trage die Paragrafennummer ein."_s;
    case QuestionType::shortText: return u"Antworte mit einem Begriff oder einer kurzen Formulierung."_s;
    case QuestionType::gapText: return u"Ergänze die Lücke."_s;
    case QuestionType::ordering: return u"Bringe die Bausteine in die richtige Reihenfolge."_s;
    }
    return {};
}

std::optional<QuestionType> parseQuestionType(QStringView name) {
    // The lookup goes through questionTypeName, so the spellings read here are the camel-case
    // names such as "gapText", not the German labels.
    return enumByName<QuestionType>(allQuestionTypes, questionTypeName, name);
}

QString difficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::easy: return u"easy"_s;
    case Difficulty::medium: return u"medium"_s;
    case Difficulty::hard: return u"hard"_s;
    }
    return {};
}

QString difficultyLabel(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::easy: return u"Leicht"_s;
    case Difficulty::medium: return u"Mittel"_s;
    case Difficulty::hard: return u"Schwer"_s;
    }
    return {};
}

std::optional<Difficulty> parseDifficulty(QStringView name) {
    // Reads the English names "easy", "medium" and "hard"; the German labels from difficultyLabel
    // are not parsed here.
    return enumByName<Difficulty>(allDifficulties, difficultyName, name);
}

} // namespace lumora
