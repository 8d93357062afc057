/*
 * Turns a training setup and a raw quiz configuration into every text and flag of the
 * free-training page. `compute` sanitizes the configuration first and derives all counts from that
 * copy, so the texts describe exactly what the start button would start. The helpers at the top
 * build the value texts of the setting rows. The choice builders and the `toggled` helpers serve
 * the selection sheets. `toggled` collapses a full selection to an empty one, which the value
 * texts show as "Alle".
 */
#include "features/training/domain/training_form.h"

#include <bit>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// The question count is summed only over the sections that `sectionsOf` returns for the chosen
// keys.
QString sectionValueText(const TrainingSetup &setup, const QuizConfig &config) {
    int playable = 0;
    const QList<const Section *> chosen = setup.sectionsOf(config.sectionKeys());
    for (const Section *s : chosen)
        playable += s->playableCount();
    const QString q = countQuestions(playable);
    // Examples: no keys give "Alle · " plus the count; one chosen section gives its label plus the
    // count; three give "3 Teilbereiche · " plus the count.
    if (config.sectionKeys().isEmpty())
        return u"Alle · "_s + q;
    if (chosen.size() == 1)
        return chosen.front()->label + u" · "_s + q;
    return QString::number(chosen.size()) + u" Teilbereiche · "_s + q;
}

QString topicValueText(const QList<const Topic *> &topics, const QuizConfig &config) {
    if (config.topicIds().isEmpty())
        return u"Alle "_s + QString::number(topics.size());
    // A single id is shown by its label only when that topic is among `topics`. Otherwise the text
    // falls through to "1 gewählt".
    if (config.topicIds().size() == 1) {
        for (const Topic *t : topics)
            if (config.topicIds().contains(t->id))
                return t->label;
    }
    return QString::number(config.topicIds().size()) + u" gewählt"_s;
}

QString difficultyValueText(const TrainingSetup &setup, const QuizConfig &config) {
    if (config.difficulties().isEmpty())
        return u"Alle"_s;
    QStringList labels;
    // The loop walks the setup's difficulties rather than the selection, so the labels follow
    // setup order and a selected difficulty the setup lacks is left out.
    for (Difficulty d : setup.difficulties())
        if (config.difficulties().contains(d))
            labels.append(difficultyLabel(d));
    return labels.join(u", "_s);
}

std::optional<QString> singleChoiceNoteText(const TrainingSetup &setup, const QList<const Topic *> &topics) {
    QStringList parts;
    if (topics.size() == 1)
        parts.append(u"gehören zum Thema "_s + topics.front()->label);
    if (setup.difficulties().size() == 1)
        parts.append(u"sind "_s + difficultyLabel(setup.difficulties().front()).toLower());
    QString note;
    if (!parts.isEmpty())
        note = u"Alle Fragen "_s + parts.join(u" und "_s) + u". "_s;
    // Example: a single topic labelled Algebra adds "Alle Fragen gehören zum Thema Algebra. "
    // before the fixed sentence. With neither a single topic nor a single difficulty, only the
    // fixed sentence remains.
    return note + u"Zu wählen gibt es hier nur, wie viele du spielst."_s;
}

QString masteredLine(int mastered, int total) {
    return QString::number(mastered) + u" von "_s + QString::number(total) + u" gefestigt"_s;
}

} // namespace

TrainingForm TrainingForm::compute(const TrainingSetup &setup, const QuizConfig &raw,
                                   const std::optional<QString> &subjectLabel) {
    // Everything below reads `f.config`, the sanitized copy, and never `raw`.
    TrainingForm f(setup.sanitize(raw));
    const QuizConfig &config = f.config;
    f.available = setup.available(config);
    f.requested = config.questionCount();
    // Example: 12 available and 20 requested give a round of 12, while 30 available and 20
    // requested give 20.
    f.roundSize = std::min(f.available, f.requested);
    f.smaller = TrainingSetup::smallerSize(f.requested, f.available);
    f.larger = TrainingSetup::largerSize(f.requested, f.available);

    const QList<const Topic *> topics = setup.topics(config.sectionKeys());
    f.showSections = setup.sections().size() >= 2;
    f.showTopics = topics.size() >= 2;
    f.showDifficulties = setup.difficulties().size() >= 2;
    f.sectionValue = sectionValueText(setup, config);
    f.topicValue = topicValueText(topics, config);
    f.difficultyValue = difficultyValueText(setup, config);
    // The note appears only when there is at least one question and none of the three setting rows
    // is shown.
    if (setup.total() > 0 && !f.showSections && !f.showTopics && !f.showDifficulties)
        f.singleChoiceNote = singleChoiceNoteText(setup, topics);

    // The two counts differ only in the only-new flag. Example: 40 matches of which 0 are new
    // gives "Du hast alle 40 schon einmal beantwortet.".
    const int everyMatch = setup.available(config.copyWith({.onlyNew = false}));
    const int newMatch = setup.available(config.copyWith({.onlyNew = true}));
    if (everyMatch == 0)
        f.onlyNewSubtitle = u"Fragen, die du noch nie beantwortet hast"_s;
    else if (newMatch == 0)
        f.onlyNewSubtitle = u"Du hast alle "_s + QString::number(everyMatch) + u" schon einmal beantwortet."_s;
    else
        f.onlyNewSubtitle = QString::number(newMatch) + u" noch nie beantwortet"_s;
    // The switch stays enabled while only-new is on, even when no new question is left, so it can
    // still be turned off.
    f.onlyNewEnabled = newMatch > 0 || config.onlyNew();

    if (f.available == 0)
        f.sizeText = u"–"_s;
    else if (f.available <= f.requested)
        f.sizeText = u"Alle "_s + QString::number(f.available);
    else
        f.sizeText = QString::number(f.requested);

    if (f.available > 0)
        f.startTitle = QString::number(f.roundSize) + u" aus "_s + countQuestions(f.available);
    else
        f.startTitle = u"Keine Frage passt."_s;

    // Order of precedence: no subtitle without a question, then the shortfall warning, then the
    // filter description (also used without a subject), and otherwise the subject label.
    if (f.available == 0)
        f.startSubtitle = std::nullopt;
    else if (f.roundSize < f.requested)
        f.startSubtitle = u"Für "_s + QString::number(f.requested) + u" reicht die Auswahl nicht."_s;
    else if (!subjectLabel || !setup.filters(config).isEmpty())
        f.startSubtitle = setup.describe(config);
    else
        f.startSubtitle = *subjectLabel;

    // The filter entries are filled only when the configuration admits no question; otherwise the
    // list stays empty.
    if (f.available == 0)
        f.filterEntries = setup.filters(config);
    f.canStart = f.available > 0;
    return f;
}

QString TrainingForm::intro() { return u"Stell dir deine Runde zusammen. Die Erklärung kommt nach jeder Antwort."_s; }

QString TrainingForm::sizeAnnouncement() const { return u"Rundengröße: "_s + sizeText; }

QList<TrainingChoice<QString>> TrainingForm::sectionChoices(const TrainingSetup &setup) {
    QList<TrainingChoice<QString>> out;
    // The "all" row carries no value and counts every question of the setup.
    out.append({std::nullopt, u"Alle Teilbereiche"_s, masteredLine(setup.mastered(), setup.total()), setup.total()});
    for (const Section *s : setup.sections()) {
        QString label = s->label;
        // The id is appended only when it exists and differs from the label, so label "Grundlagen"
        // with id "A1" gives "Grundlagen · A1".
        if (s->id && *s->id != s->label)
            label += u" · "_s + *s->id;
        out.append({s->key(), label, masteredLine(setup.mastered(s), s->playableCount()), s->playableCount()});
    }
    return out;
}

QList<TrainingChoice<Difficulty>> TrainingForm::difficultyChoices(const TrainingSetup &setup,
                                                                  const QuizConfig &config) {
    QList<TrainingChoice<Difficulty>> out;
    // Each count replaces only the difficulties of the current configuration, so it still honours
    // the other filters. The "all" row clears the difficulties.
    out.append({std::nullopt, u"Alle"_s, std::nullopt,
                setup.available(config.copyWith({.difficulties = EnumSet<Difficulty>{}}))});
    for (Difficulty d : setup.difficulties())
        out.append({d, difficultyLabel(d), std::nullopt,
                    setup.available(config.copyWith({.difficulties = EnumSet<Difficulty>{d}}))});
    return out;
}

QSet<QString> TrainingForm::toggled(QSet<QString> selection, const QString &value, qsizetype choiceCount) {
    // `remove` returns false when the value was absent, so a single call either removes or adds
    // it.
    if (!selection.remove(value))
        selection.insert(value);
    // Example: with 3 choices, adding the third to {a, b} gives 3 elements, and the selection
    // comes back empty.
    if (selection.size() == choiceCount)
        selection.clear();
    return selection;
}

EnumSet<Difficulty> TrainingForm::toggled(EnumSet<Difficulty> selection, Difficulty value, qsizetype choiceCount) {
    selection = selection.toggled(value);
    // Compares the number of set bits of the selection with the choice count, which has the same
    // collapsing effect as the string overload.
    if (std::popcount(selection.bits()) == choiceCount)
        return {};
    return selection;
}

QString settingRowAccessibleLabel(const QString &label, const QString &value) {
    // Example: label "Schwierigkeit" and value "Alle" give "Schwierigkeit: Alle. Ändern".
    return label + u": "_s + value + u". Ändern"_s;
}

QString shortcutAccessibleLabel(const TrainingShortcut &shortcut) {
    return trainingShortcutKindLabel(shortcut.kind) + u": "_s + shortcut.label + u". Runde starten"_s;
}

} // namespace lumora
