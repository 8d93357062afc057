/*
 * Sorts each playable question into open, working or secure and tallies those states per subject
 * of the catalog, and per section for the chosen subject when that subject has more than one
 * section. examReadiness first builds one entry per distinct area id in catalog order, with hash
 * maps from area id and section key to list positions. It then makes one pass over the playable
 * questions, adding each state to its subject and section, and finally moves the chosen subject to
 * the front. The readiness_texts functions turn the tallies into the German labels and spoken
 * lines.
 */
#include "features/profile/domain/readiness.h"

#include "features/catalog/domain/catalog.h"

#include <QHash>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// Example: attempts 3, last outcome correct, not unsure, not due, box 4 gives secure; the same
// with box 3 gives working.
Readiness::State Readiness::stateOf(const QuestionProgress *p, Instant now) {
    if (!p || p->attempts <= 0)
        return State::open;
    // A question with attempts but no recorded last outcome is not held back by this test; only a
    // recorded outcome other than correct is.
    const bool lastNotCorrect = p->lastOutcome && *p->lastOutcome != Outcome::correct;
    if (lastNotCorrect || p->unsure || p->isDue(now) || p->box < 4)
        return State::working;
    return State::secure;
}

// Open questions raise only total, because open() derives them as total minus secure and working.
void Readiness::add(State state) {
    ++total;
    if (state == State::secure)
        ++secure;
    else if (state == State::working)
        ++working;
}

QList<SubjectReadiness> examReadiness(const Catalog &catalog, const QString &chosenAreaId,
                                      const ProgressLookup &progress, Instant now) {
    QList<SubjectReadiness> subjects;
    QHash<QString, int> areaIndex;
    QHash<QString, int> sectionIndex; // of the chosen subject
    int chosen = -1;
    for (const Area &area : catalog.areas()) {
        // With a repeated area id the first area wins; the later one gets no entry, and its
        // questions count towards the first.
        if (areaIndex.contains(area.id))
            continue;
        const bool isChosen = area.id == chosenAreaId;
        SubjectReadiness subject{area.id, area.label, isChosen, {}, {}};
        if (isChosen) {
            chosen = int(subjects.size());
            // A chosen subject with a single section keeps an empty section list, which also makes
            // the question pass below skip per-section counting.
            if (area.sections.size() > 1) {
                for (const Section &section : area.sections) {
                    // For a repeated section key the index keeps the first position, so the later
                    // section still gets a row but its questions are counted in the first one.
                    if (!sectionIndex.contains(section.key()))
                        sectionIndex.insert(section.key(), int(subject.sections.size()));
                    subject.sections.append({section.label, {}});
                }
            }
        }
        areaIndex.insert(area.id, int(subjects.size()));
        subjects.append(std::move(subject));
    }

    // Questions whose area id is not among the catalog's areas are left out of every tally.
    for (const Question *q : catalog.playable()) {
        const auto a = areaIndex.constFind(q->areaId);
        if (a == areaIndex.cend())
            continue;
        const Readiness::State state = Readiness::stateOf(progress(q->id), now);
        SubjectReadiness &subject = subjects[*a];
        subject.readiness.add(state);
        if (*a == chosen && !subject.sections.isEmpty()) {
            // A question whose section key matches none of the chosen subject's sections counts
            // for the subject but for no section.
            if (const auto s = sectionIndex.constFind(Catalog::sectionKeyOf(*q)); s != sectionIndex.cend())
                subject.sections[*s].readiness.add(state);
        }
    }
    // At 0 the chosen subject is already first, and at -1 no area matched, so catalog order stays.
    // Otherwise move keeps the others' order: chosen C in [A, B, C, D] gives [C, A, B, D].
    if (chosen > 0)
        subjects.move(chosen, 0);
    return subjects;
}

namespace readiness_texts {

namespace {
// Only exactly one takes the singular: 1 gives "1 Frage", 0 gives "0 Fragen".
QString questions(int count) { return QString::number(count) + (count == 1 ? u" Frage"_s : u" Fragen"_s); }
} // namespace

QString chosenTag() { return u"gewählt"_s; }

QString barSpoken(const Readiness &r) {
    return QString::number(r.secure) + u" gefestigt, "_s + QString::number(r.working) + u" in der Lernkartei, "_s +
           QString::number(r.open()) + u" offen von "_s + questions(r.total);
}

QString secureLegend(const Readiness &r) { return QString::number(r.secure) + u" gefestigt"_s; }
QString workingLegend(const Readiness &r) { return QString::number(r.working) + u" in der Lernkartei"_s; }
QString openLegend(const Readiness &r) { return QString::number(r.open()) + u" offen"_s; }

QString sectionValue(const Readiness &r) {
    return QString::number(r.secure) + u" / "_s + QString::number(r.total) + u" gefestigt"_s;
}

// A subject with only working questions still counts as started: total 12, working 3, secure 0
// gives "12 Fragen · 0 gefestigt".
QString otherLine(const Readiness &r) {
    const QString head = questions(r.total) + u" · "_s;
    if (r.started())
        return head + QString::number(r.secure) + u" gefestigt"_s;
    return head + u"nicht begonnen"_s;
}

QString chooseLabel() { return u"Wählen"_s; }
QString chooseSpoken(const QString &areaLabel) { return areaLabel + u" wählen"_s; }

} // namespace readiness_texts

} // namespace lumora
