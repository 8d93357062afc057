/*
 * Gathers the chosen subject's statistics. compute counts each playable question into one group
 * for its section and one for its topic, and maps every current question id to those groups. It
 * then walks the stored answers to add first-attempt rates per group, along with report-wide
 * repeat rates and answer time. The report totals are sums of the section groups, its cards follow
 * the catalog's section order, and lastDays fills the fourteen-day chart from the daily rows. The
 * stats_texts functions turn a finished report into the German screen texts and use percentText
 * for every rate.
 */
#include "features/progress/domain/stats_report.h"

#include "core/design/format.h"
#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"

#include <QHash>

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

QString percentText(qint64 part, qint64 count) {
    if (count == 0)
        return u"–"_s;
    // In integers, so that 12.5 is not a hair below its half in binary.
    const bool negative = (part < 0) != (count < 0);
    const qint64 a = part < 0 ? -part : part;
    const qint64 b = count < 0 ? -count : count;
    // floor((200a + b) / 2b) is 100a/b rounded half up on the magnitudes, and the sign is restored
    // afterwards, so halves round away from zero. For example, part 1 of count 8 gives 208 / 16 =
    // 13.
    const qint64 p = (a * 200 + b) / (b * 2);
    return QString::number(negative ? -p : p) + u" %"_s;
}

namespace {

/// Where one question's figures go: its section's and its topic's group, -1
/// where the subject has none.
struct Slot {
    int section = -1;
    int topic = -1;
};

// Every playable question adds to total. Only a question attempted at least once can count as
// answered, mastered or due.
void countQuestion(StatsGroup &group, const QuestionProgress *progress, Instant now) {
    ++group.total;
    if (!progress || progress->attempts <= 0)
        return;
    ++group.answered;
    if (progress->status(now) == LearningStatus::mastered)
        ++group.mastered;
    if (progress->isDue(now))
        ++group.due;
}

} // namespace

StatsReport StatsReport::compute(const Catalog &examCatalog, const ProgressLookup &progress,
                                 const std::vector<AnswerFact> &answers,
                                 const std::vector<db::DailyStatRow> &dailyStats, Instant now,
                                 const LearningCalendar &calendar) {
    StatsReport report;
    // Groups are kept in first-seen order. The hashes lead from a section key or topic id to the
    // group's index.
    QList<StatsGroup> sectionGroups;
    QList<StatsGroup> topicGroups;
    QHash<QString, int> sectionIndex;
    QHash<QString, int> topicIndex;
    QHash<QString, Slot> where;
    where.reserve(examCatalog.currentById().size());

    for (const Question *q : examCatalog.playable()) {
        const QString key = Catalog::sectionKeyOf(*q);
        auto s = sectionIndex.constFind(key);
        if (s == sectionIndex.cend()) {
            s = sectionIndex.insert(key, int(sectionGroups.size()));
            sectionGroups.append(StatsGroup{});
        }
        auto t = topicIndex.constFind(q->topicId);
        if (t == topicIndex.cend()) {
            t = topicIndex.insert(q->topicId, int(topicGroups.size()));
            topicGroups.append(StatsGroup{});
        }
        where.insert(q->id, {*s, *t});
        // Each playable question is counted in both its section's group and its topic's group.
        const QuestionProgress *p = progress(q->id);
        countQuestion(sectionGroups[*s], p, now);
        countQuestion(topicGroups[*t], p, now);
    }
    // Questions of the subject that cannot be played have no group of their
    // own, but their answers still count wherever their section or topic has one.
    for (const Question *q : examCatalog.currentById()) {
        // Playable questions keep the slot found above.
        if (where.contains(q->id))
            continue;
        where.insert(q->id, {int(sectionIndex.value(Catalog::sectionKeyOf(*q), -1)),
                             int(topicIndex.value(q->topicId, -1))});
    }

    for (const AnswerFact &answer : answers) {
        // Skipped answers add nowhere, not even to the time. Answers of ids outside the subject's
        // current questions are dropped next.
        if (answer.outcome == Outcome::skipped)
            continue;
        const auto found = where.constFind(answer.questionId);
        if (found == where.cend())
            continue;
        const bool correct = answer.outcome == Outcome::correct;
        // Only first attempts reach the groups; repeats are counted report-wide alone.
        if (answer.firstAttempt) {
            ++report.firstAttempts;
            // The bool adds 1 for a correct answer and 0 otherwise.
            report.firstCorrect += correct;
            // A slot of -1 yields no group and is passed over.
            for (StatsGroup *g : {found->section >= 0 ? &sectionGroups[found->section] : nullptr,
                                  found->topic >= 0 ? &topicGroups[found->topic] : nullptr}) {
                if (!g)
                    continue;
                ++g->firstAttempts;
                g->firstCorrect += correct;
            }
        } else {
            ++report.repeats;
            report.repeatsCorrect += correct;
        }
        // A missing or negative duration counts as 0, and one of 400000 ms counts as 300000.
        report.answerTimeMs += std::clamp<qint64>(answer.durationMs.value_or(0), 0, maxAnswerMs);
    }

    // Every playable question sits in exactly one section group, so this sum counts it once.
    for (const StatsGroup &g : sectionGroups) {
        report.playable += g.total;
        report.answered += g.answered;
        report.mastered += g.mastered;
        report.due += g.due;
    }
    // Cards exist only for sections with playable questions. A topic appears only if it has a
    // group.
    for (const Section *section : examCatalog.sections()) {
        const auto s = sectionIndex.constFind(section->key());
        if (s == sectionIndex.cend())
            continue;
        StatsSection card{section->key(), stats_texts::sectionTitle(*section), sectionGroups[*s], {}};
        for (const Topic &topic : section->topics) {
            if (const auto t = topicIndex.constFind(topic.id); t != topicIndex.cend())
                card.topics.append({topic.id, topic.label, topicGroups[*t]});
        }
        report.sections.append(std::move(card));
        // A second section with the same key would only repeat the first.
        sectionIndex.remove(section->key());
    }

    report.days = lastDays(dailyStats, now, calendar);
    return report;
}

QList<StatsDay> StatsReport::lastDays(const std::vector<db::DailyStatRow> &dailyStats, Instant now,
                                      const LearningCalendar &calendar) {
    const QString today = calendar.dayKey(now);
    QHash<QString, const db::DailyStatRow *> byDay;
    // A later row with the same day key replaces an earlier one.
    for (const db::DailyStatRow &row : dailyStats)
        byDay.insert(row.dayKey, &row);
    QList<StatsDay> days;
    // Runs from 13 days back to today, so the list is oldest first. A day without a row shows
    // zeros.
    for (int back = chartDays - 1; back >= 0; --back) {
        StatsDay day{LearningCalendar::shiftDayKey(today, -back), 0, 0};
        if (const db::DailyStatRow *row = byDay.value(day.dayKey, nullptr)) {
            day.answered = row->answered;
            day.correct = row->correct;
        }
        days.append(day);
    }
    return days;
}

qint64 StatsReport::chartScale() const {
    qint64 scale = 1;
    for (const StatsDay &day : days)
        scale = std::max(scale, day.answered);
    return scale;
}

qint64 StatsReport::chartSum() const {
    qint64 sum = 0;
    for (const StatsDay &day : days)
        sum += day.answered;
    return sum;
}

namespace stats_texts {

QString title() { return u"Statistik"_s; }
QString overviewHeading() { return u"Überblick"_s; }

QString note() {
    return u"Erstversuche und Wiederholungen werden getrennt ausgewiesen, damit häufiges Wiederholen derselben "
           u"Frage die Trefferquote nicht verzerrt. Die Antwortzeit misst nur die Zeit zwischen Anzeige und "
           u"Abgabe einer Frage."_s;
}

QString chartHeading() { return u"Verlauf der letzten 14 Lerntage"_s; }
QString chartSubtitle() { return u"Beantwortete Fragen, dunkler Anteil = richtig"_s; }
QString sectionsHeading() { return u"Nach Teilbereichen und Themen"_s; }

namespace {
QString counted(qint64 count, const QString &one, const QString &many) {
    // The singular word is used only for exactly 1; 0 takes the plural.
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}
} // namespace

// A rate shows "–" when nothing was counted, and the answer time shows "–" when its total is 0.
QList<std::pair<QString, QString>> overviewLines(const StatsReport &r) {
    return {
        {u"Bearbeitete Fragen"_s, QString::number(r.answered) + u" von "_s + QString::number(r.playable)},
        {u"Trefferquote beim ersten Versuch"_s,
         percentText(r.firstCorrect, r.firstAttempts) + u" (aus "_s +
             counted(r.firstAttempts, u"Erstversuch"_s, u"Erstversuchen"_s) + u')'},
        {u"Trefferquote bei Wiederholungen"_s,
         percentText(r.repeatsCorrect, r.repeats) + u" (aus "_s +
             counted(r.repeats, u"Wiederholung"_s, u"Wiederholungen"_s) + u')'},
        {u"Gefestigt"_s, QString::number(r.mastered)},
        {u"Jetzt fällig"_s, QString::number(r.due)},
        {u"Gemessene Antwortzeit"_s, r.answerTimeMs == 0 ? u"–"_s : formatDuration(r.answerTimeMs)},
    };
}

QString chartSpoken(qint64 sum) {
    return u"Balkendiagramm: "_s + counted(sum, u"beantwortete Frage"_s, u"beantwortete Fragen"_s) +
           u" in den letzten 14 Lerntagen"_s;
}

QString dayLabel(const QString &dayKey) { return dayKey.right(2); }

QString sectionTitle(const Section &section) {
    return section.label + u" ("_s + section.id.value_or(section.label) + u')';
}

namespace {
// The shared start of both lines ends in a separator so that each caller can append its own tail.
QString progressPart(const StatsGroup &g) {
    return QString::number(g.answered) + u'/' + QString::number(g.total) + u" bearbeitet · "_s +
           QString::number(g.mastered) + u" gefestigt · "_s;
}
} // namespace

QString sectionLine(const StatsGroup &g) {
    return progressPart(g) + u"Erstversuche "_s + percentText(g.firstCorrect, g.firstAttempts) + u" richtig"_s;
}

// Unlike sectionLine, this line adds the due count and drops the closing "richtig".
QString topicLine(const StatsGroup &g) {
    return progressPart(g) + QString::number(g.due) + u" fällig · Erstversuche "_s +
           percentText(g.firstCorrect, g.firstAttempts);
}

} // namespace stats_texts

} // namespace lumora
