/*
 * Builds the round setup page's configurations and texts as free functions with no shared state.
 * The page model asks for a starting configuration per mode, then feeds each chip tap through the
 * `with…` and `toggledSection` helpers, which return a changed copy rather than editing the config
 * in place. Separate helpers turn counts, stored duel records and due times into the German lines
 * shown under the form.
 */
#include "quiz_setup_rules.h"

#include "core/design/format.h"

#include <algorithm>

namespace lumora::QuizSetupRules {

using namespace Qt::Literals::StringLiterals;

namespace {

QString n(qint64 value) { return QString::number(value); }
// Only exactly one takes the singular, so zero reads "Fragen", as in "0 Fragen".
QString questions(qint64 count) { return count == 1 ? u"Frage"_s : u"Fragen"_s; }

} // namespace

// Exam, duel, review, daily and mistakes each get fixed defaults. Training and akte both fall
// through to a training round.
QuizConfig initialConfig(QuizMode mode, const std::optional<QStringList> &questionIds,
                         const QSet<QString> &preferredSections) {
    switch (mode) {
    case QuizMode::exam:
        return QuizConfig({.mode = QuizMode::exam, .sectionKeys = preferredSections, .questionCount = 20,
                           .timeLimitSeconds = 1200});
    case QuizMode::duel: return QuizConfig({.mode = QuizMode::duel, .questionCount = 10, .timeLimitSeconds = 90});
    case QuizMode::review: return QuizConfig({.mode = QuizMode::review, .questionCount = 20});
    case QuizMode::daily:
        return QuizConfig({.mode = QuizMode::daily, .sectionKeys = preferredSections, .questionCount = 5});
    case QuizMode::mistakes: return QuizConfig({.mode = QuizMode::mistakes, .questionCount = 15});
    case QuizMode::training:
    case QuizMode::akte: break;
    }
    // A route's question list wins over the preferred sections. Its size is clamped into 1–30, so
    // 45 ids give 30 questions and an empty list still asks for 1.
    if (questionIds)
        return QuizConfig({.mode = QuizMode::training,
                           .questionCount = std::clamp(int(questionIds->size()), 1, 30),
                           .questionIds = questionIds,
                           .title = u"Auswahl aus dem Katalog"_s});
    // Without a list, training runs 10 questions over the preferred sections.
    return QuizConfig({.mode = QuizMode::training, .sectionKeys = preferredSections, .questionCount = 10});
}

const QList<DuelPreset> &duelPresets() {
    // Built once on first call, so the returned reference stays valid. The first entry matches the
    // duel default of `initialConfig` (10 questions, 90 s).
    static const QList<DuelPreset> presets{{10, 90, u"Sprint"_s}, {20, 180, u"Marathon"_s}};
    return presets;
}

QString duelPresetLabel(const DuelPreset &preset) {
    return preset.name + u": "_s + n(preset.questionCount) + u" Fragen · "_s + n(preset.seconds) + u" s"_s;
}

// The name is ignored: any config with the same count and limit counts as that preset, so the
// matching chip shows as selected.
bool isPreset(const QuizConfig &config, const DuelPreset &preset) {
    return config.questionCount() == preset.questionCount && config.timeLimitSeconds() == preset.seconds;
}

QuizConfig withPreset(const QuizConfig &config, const DuelPreset &preset) {
    return config.copyWith({.questionCount = preset.questionCount, .timeLimitSeconds = preset.seconds});
}

QList<int> sizeOptions(QuizMode mode) {
    if (mode == QuizMode::exam)
        return {10, 20, 30, 40};
    return {5, 10, 15, 20, 30};
}

QList<int> minuteOptions() { return {5, 10, 20, 30, 45, 60, 90}; }

// For an exam, size 30 also sets 30 × 60 = 1800 seconds. Other modes keep their limit.
QuizConfig withSize(const QuizConfig &config, int size) {
    if (config.mode() == QuizMode::exam)
        return config.copyWith({.questionCount = size, .timeLimitSeconds = size * 60});
    return config.copyWith({.questionCount = size});
}

// Minutes become seconds, for example 45 → 2700.
QuizConfig withMinutes(const QuizConfig &config, int minutes) {
    return config.copyWith({.timeLimitSeconds = minutes * 60});
}

// Integer division drops leftover seconds, so 150 s shows as 2. A config without a limit reports
// 1200 / 60 = 20.
int minutesOf(const QuizConfig &config) { return config.timeLimitSeconds().value_or(1200) / 60; }

QList<ModeNote> modeNotes(QuizMode mode, bool dailyRoundDone, qint64 dailyRoundReward) {
    switch (mode) {
    case QuizMode::mistakes:
        return {{u"Enthält Fragen, deren letzte Antwort falsch oder teilweise richtig war oder die du als unsicher markiert hast."_s,
                 u"info_outline"_s}};
    case QuizMode::review:
        return {{u"Die Lernkartei hat fünf Fächer: richtig beantwortete Fragen wandern ein Fach weiter und kommen nach 1, 3, 7, 14 bzw. 30 Tagen wieder. Falsche oder unsichere Antworten kommen am nächsten Tag zurück."_s,
                 u"style"_s}};
    case QuizMode::exam:
        return {{u"Lösungen und Auswertung siehst du erst nach der Abgabe. Fragen lassen sich markieren, überspringen und erneut aufrufen. Die Zeit läuft auch weiter, wenn du die App verlässt; ist sie abgelaufen, wird automatisch abgegeben. Dies ist eine Lernsimulation, keine amtliche Prüfung."_s,
                 u"rule"_s}};
    case QuizMode::daily:
        // Once today's reward is taken, this note replaces the reward note rather than joining it.
        if (dailyRoundDone)
            return {{u"Die heutige Tagesbelohnung hast du bereits erhalten. Du kannst trotzdem weiterspielen."_s,
                     u"check_circle_outline"_s}};
        return {{u"Bis zu drei fällige Wiederholungen plus neue Fragen aus deinen bevorzugten Teilbereichen. Für die vollständig bearbeitete Runde gibt es einmal pro Lerntag "_s +
                     n(dailyRoundReward) + u" Coins."_s,
                 u"wb_sunny"_s}};
    case QuizMode::training:
    case QuizMode::duel:
    case QuizMode::akte: break;
    }
    // Training, duel and akte have no notes, so the list is empty.
    return {};
}

// Chips are hidden for a fixed question list, for review, and when the catalog has fewer than two
// sections to choose from.
bool showsSections(QuizMode mode, bool hasQuestionList, qsizetype sectionCount) {
    return !hasQuestionList && mode != QuizMode::review && sectionCount >= 2;
}

bool showsSize(QuizMode mode) { return mode != QuizMode::duel && mode != QuizMode::daily; }

QString sectionChipLabel(const Section &section) {
    // A section without an id repeats its label inside the parentheses.
    return section.label + u" ("_s + section.id.value_or(section.label) + u')';
}

QuizConfig toggledSection(const QuizConfig &config, const Catalog &catalog, const QString &key) {
    QSet<QString> keys = config.sectionKeys();
    // `remove` reports whether the key was there. If it was not, the key is added, so one call
    // toggles it.
    if (!keys.remove(key))
        keys.insert(key);
    QSet<QString> topics;
    for (const QString &topicId : config.topicIds()) {
        // An empty selection means all sections, so every topic survives, for example after
        // deselecting the last section.
        bool kept = keys.isEmpty();
        for (const Section *section : catalog.sections()) {
            // Stops scanning sections as soon as one selected section holds the topic.
            if (kept)
                break;
            if (!keys.contains(section->key()))
                continue;
            kept = std::any_of(section->topics.cbegin(), section->topics.cend(),
                               [&](const Topic &t) { return t.id == topicId; });
        }
        if (kept)
            topics.insert(topicId);
    }
    return config.copyWith({.sectionKeys = keys, .topicIds = topics});
}

QString duelRecordText(const std::optional<db::DuelRecordRow> &record) {
    if (!record)
        return u"Noch keine Bestleistung für diese Regeln."_s;
    return u"Deine Bestleistung: "_s + n(record->correct) + u" von "_s + n(record->total) + u" richtig in "_s +
           formatDuration(record->timeMs);
}

// Linear search that returns the first row whose key matches. It does not compare scores.
std::optional<db::DuelRecordRow> recordFor(const std::vector<db::DuelRecordRow> &records, const QString &key) {
    for (const db::DuelRecordRow &record : records)
        if (record.configKey == key)
            return record;
    return std::nullopt;
}

Availability availability(int available, int questionCount) {
    // The only case flagged `none`, which the page uses for the error colour.
    if (available == 0)
        return {u"Für diese Auswahl ist derzeit keine Frage verfügbar."_s, true};
    // Shortfall wording: 7 available for a 10-question round reads "Verfügbar: 7 Fragen – die
    // Runde umfasst 7 statt 10."
    if (available < questionCount)
        return {u"Verfügbar: "_s + n(available) + u' ' + questions(available) + u" – die Runde umfasst "_s +
                    n(available) + u" statt "_s + n(questionCount) + u'.',
                false};
    // Enough questions: 12 available, 10 wanted gives "12 Fragen verfügbar · Runde mit 10 Fragen".
    return {n(available) + u' ' + questions(available) + u" verfügbar · Runde mit "_s + n(questionCount) + u' ' +
                questions(questionCount),
            false};
}

QString startLabel(int available) { return available > 0 ? u"Runde starten"_s : u"Keine Fragen verfügbar"_s; }

std::optional<Instant> earliestDue(const ProgressMap &progress) {
    std::optional<Instant> earliest;
    // Entries without a due time are skipped. An empty map, or one with no due times, yields none.
    for (const auto &[id, entry] : progress) {
        if (entry.dueAt && (!earliest || entry.dueAt->micros() < earliest->micros()))
            earliest = entry.dueAt;
    }
    return earliest;
}

QString nextDueText(const std::optional<Instant> &earliest, const QTimeZone &zone) {
    // No due time at all means nothing has been answered yet, so the hint points to training
    // instead of a date.
    if (!earliest)
        return u"Beantworte zuerst Fragen im Training – sie landen danach automatisch in der Lernkartei."_s;
    // The instant is shifted into the given zone before taking the calendar day, so the shown date
    // is the local one.
    const QDate date = earliest->toDateTime().toTimeZone(zone).date();
    // Day and month are not zero-padded; only the year is padded to four digits.
    return u"Nächste Wiederholung fällig am "_s + n(date.day()) + u'.' + n(date.month()) + u'.' +
           QString::number(date.year()).rightJustified(4, u'0') + u'.';
}

QString sectionsTitle() { return u"Teilbereiche"_s; }
QString sectionsSubtitle() { return u"Keine Auswahl = alle"_s; }
QString sizeTitle() { return u"Rundengröße"_s; }
QString timeTitle() { return u"Zeitlimit"_s; }
QString timeSubtitle() { return u"Standard: eine Minute pro Frage"_s; }
QString rulesTitle() { return u"Regeln"_s; }
QString rulesSubtitle() { return u"Bestleistungen werden nur bei gleichen Regeln verglichen."_s; }
QString duelPauseNote() { return u"Verlässt du die App, pausiert die Uhr und die Frage wird verdeckt."_s; }
QString toTraining() { return u"Zum freien Training"_s; }

} // namespace lumora::QuizSetupRules
