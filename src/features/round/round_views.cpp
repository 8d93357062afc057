/*
 * Pure helpers that derive the round screen's texts, styles and layout thresholds from the
 * question, the outcome, the counts and the window size; none of them keeps state.
 */
#include "round_views.h"

#include "answer_views.h"
#include "core/design/format.h"

namespace lumora::RoundViews {

using namespace Qt::Literals::StringLiterals;

QStringList kickerItems(const Catalog &catalog, const Question &question) {
    QStringList items;
    // When the catalog finds no section for the question, the first item is simply left out.
    if (const Section *section = catalog.sectionOf(question))
        items << section->id.value_or(section->label);
    items << question.topic;
    if (question.examDate)
        items << u"Prüfung "_s + formatIsoDate(question.examDate);
    return items;
}

QString kickerText(const QStringList &items) { return items.join(u" · "_s).toUpper(); }

QString kickerSpoken(int number, const QStringList &items) {
    return u"Frage "_s + QString::number(number) + u", "_s + items.join(u" · "_s);
}

PromptStyle promptStyle(const QString &prompt) {
    const qsizetype length = prompt.size();
    // For example, a 100-character prompt falls in the second band and gets titleLarge with a line
    // height of 1.25.
    if (length <= 60)
        return {u"headlineSmall"_s, 0};
    if (length <= 160)
        return {u"titleLarge"_s, 1.25};
    return {u"titleMedium"_s, 1.35};
}

double titleLetterSpacing(const QString &title) { return title.size() <= 16 ? 2.0 : 0.8; }

QString segmentFill(const std::optional<Outcome> &attempt, bool exam, bool hasDraft) {
    if (attempt) {
        switch (*attempt) {
        case Outcome::correct: return u"correct"_s;
        case Outcome::partial: return u"partial"_s;
        case Outcome::wrong: return u"wrong"_s;
        case Outcome::revealed:
        case Outcome::skipped: return u"muted"_s;
        }
    }
    // With no recorded attempt, a drafted exam item shows as draft; in every other case the empty
    // string means no fill.
    return exam && hasDraft ? u"draft"_s : QString();
}

// The rule is itemCount*12 - 4 <= windowWidth - 96; for example, 30 items need 356, so any window
// of 452 or wider fits.
bool segmentsFit(int itemCount, double windowWidth) { return itemCount * 12 - 4 <= windowWidth - 32 - 64; }

double stripHeight(double textScale, double labelLargeSize) {
    // A non-positive font size falls back to 15; at scale 1.0 that gives 1.35*15 + 12 = 32.25.
    const double size = labelLargeSize > 0 ? labelLargeSize : 15;
    return textScale * 1.35 * size + 12;
}

Verdict verdict(Outcome outcome) {
    switch (outcome) {
    case Outcome::correct: return {u"Richtig."_s, 0xFF1B7A4B, CharacterMood::happy};
    case Outcome::partial: return {u"Teilweise."_s, 0xFF7A5B00, CharacterMood::motivate};
    case Outcome::revealed: return {u"Nachgelesen."_s, 0xFF1F5E8C, CharacterMood::thinking};
    case Outcome::wrong:
    case Outcome::skipped: break;
    }
    // Wrong and skipped reach this fallback verdict, as does any value outside the enum.
    return {u"Falsch."_s, 0xFFA4461A, CharacterMood::encourage};
}

bool verdictWide(double width, double textScale) { return width >= 320 && textScale <= 1.3; }

bool toggleAboveButton(double textScale) { return textScale > 1.3; }

bool showsGivenAnswer(QuestionType type) { return isTypedType(type); }

bool showsSolutionBlock(QuestionType type) { return !isChoiceType(type); }

} // namespace lumora::RoundViews
