/*
 * Builds the German texts, icon names and tone names that the catalog screens show, from counts,
 * catalog entries and learning statuses. Sections appear under their optional id or else their
 * label, and list lines join their parts with " · ".
 */
#include "features/catalog/ui/catalog_screen_texts.h"

#include "features/catalog/application/catalog_round.h"

namespace lumora::catalogtexts {

using namespace Qt::Literals::StringLiterals;

QString questionCount(int count) {
    // Only a count of exactly 1 takes the singular, so 0 reads "0 Fragen".
    return QString::number(count) + (count == 1 ? u" Frage"_s : u" Fragen"_s);
}

QString roundButton(int playableCount) {
    if (playableCount <= 0)
        return {};
    // Empty when nothing is playable; above kCatalogRoundMaxQuestions the button names a random
    // selection, e.g. 35 playable hits give "Als Runde (20 zufällige)".
    return playableCount <= kCatalogRoundMaxQuestions ? u"Als Runde starten"_s : u"Als Runde (20 zufällige)"_s;
}

QString filterChip(const QString &name, int chosen) {
    // A count of 0 or less leaves just the name, e.g. ("Thema", 2) gives "Thema (2)".
    return chosen > 0 ? name + u" ("_s + QString::number(chosen) + u')' : name;
}

QString sheetTitle(const QString &chipLabel) {
    // Cuts at the first " (", so it undoes filterChip's count suffix.
    const qsizetype cut = chipLabel.indexOf(u" ("_s);
    return cut < 0 ? chipLabel : chipLabel.left(cut);
}

double sheetInitialFraction(int optionCount) {
    // Up to eight options open the sheet at 0.45; more options open it at 0.75.
    return optionCount <= 8 ? 0.45 : 0.75;
}

QString sectionShortName(const Section &section) {
    // Falls back to the label when the section has no id.
    return section.id.value_or(section.label);
}

QString sectionOption(const Section &section) {
    return section.label + u" ("_s + sectionShortName(section) + u')';
}

QString topicOption(const Section &section, const Topic &topic) {
    return sectionShortName(section) + u" · "_s + topic.label;
}

QString hitMeta(const Catalog &catalog, const Question &question) {
    const Section *section = catalog.sectionOf(question);
    // Without a known section the raw key from Catalog::sectionKeyOf stands in the second
    // position.
    QStringList parts{question.id, section ? sectionShortName(*section) : Catalog::sectionKeyOf(question),
                      question.topic, questionTypeLabel(question.type)};
    if (question.difficulty)
        parts << difficultyLabel(*question.difficulty);
    if (!question.playable)
        parts << u"nur zum Nachlesen"_s;
    return parts.join(u" · "_s);
}

// Forms the spoken text of a hit row from its id, prompt, status and optional marks.
QString hitAccessible(const Question &question, LearningStatus status, bool favorite) {
    QString s = question.id + u": "_s + question.prompt + u". "_s + learningStatusLabel(status);
    if (favorite)
        s += u", Favorit"_s;
    if (!question.playable)
        s += u", nur zum Nachlesen"_s;
    return s;
}

QString statusIcon(LearningStatus status) {
    switch (status) {
    case LearningStatus::unanswered: return u"radio_button_unchecked"_s;
    case LearningStatus::wrong: return u"highlight_off"_s;
    case LearningStatus::unsure: return u"help_outline"_s;
    case LearningStatus::due: return u"schedule"_s;
    case LearningStatus::learning: return u"timelapse"_s;
    case LearningStatus::mastered: return u"verified"_s;
    }
    return {};
}

QString statusTone(LearningStatus status) {
    switch (status) {
    case LearningStatus::unanswered: return u"muted"_s;
    case LearningStatus::wrong: return u"wrong"_s;
    case LearningStatus::unsure: return u"partial"_s;
    case LearningStatus::due:
    // Due and learning share the "info" tone and differ only by icon.
    case LearningStatus::learning: return u"info"_s;
    case LearningStatus::mastered: return u"correct"_s;
    }
    return {};
}

QString areaHeading(const Area &area) {
    // The count always uses the plural "Fragen", even for a single question.
    return area.label + u" · "_s + QString::number(area.questionCount()) + u" Fragen"_s;
}

QString sectionTitle(const Section &section) {
    return sectionOption(section);
}

QString sectionSubtitle(const Section &section) {
    return QString::number(section.topics.size()) + u" Themen · "_s + QString::number(section.questionCount())
           + u" Fragen"_s;
}

// Example: 12 questions, 10 playable and 3 mastered give "12 Fragen · 2 nur zum Nachlesen · 3
// gefestigt"; the middle part is left out when all questions are playable.
QString topicLine(const Topic &topic, int mastered) {
    QString s = questionCount(topic.questionCount);
    if (topic.playableCount < topic.questionCount)
        s += u" · "_s + QString::number(topic.questionCount - topic.playableCount) + u" nur zum Nachlesen"_s;
    return s + u" · "_s + QString::number(mastered) + u" gefestigt"_s;
}

} // namespace lumora::catalogtexts
