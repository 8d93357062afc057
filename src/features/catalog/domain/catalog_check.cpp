/*
 * Checks each question's solution and references and takes faulty questions out of play.
 * `solutionFault` judges a question alone by its type: choice types need offered correct answers,
 * and text types need one matchable accepted answer. Every other type is checked as an ordering.
 * `markUnresolved` first gathers area counts, question ids and the state of each case study over
 * the whole content. It then runs the solution check and the reference checks in a fixed order on
 * each playable question, storing the first reason found and clearing `playable`.
 */
#include "features/catalog/domain/catalog_check.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace lumora::catalogCheck {

using namespace Qt::Literals::StringLiterals;

namespace {

// Ids from the file are quoted shortened, so a hostile id cannot flood a page.
QString quoted(const QString &id) {
    // A 50-character id is shortened to its first 40 code units plus an ellipsis, and then wrapped
    // in German quotes.
    constexpr qsizetype limit = 40;
    return u"„"_s + (id.size() > limit ? id.left(limit) + u'…' : id) + u"“"_s;
}

bool isChoice(QuestionType type) {
    return type == QuestionType::singleChoice || type == QuestionType::multipleChoice || type == QuestionType::yesNo;
}

bool isText(QuestionType type) {
    return type == QuestionType::paragraphInput || type == QuestionType::shortText || type == QuestionType::gapText;
}

// A typed answer the grader can match: its comparison form keeps every letter
// and digit, so one of them is enough.
bool isMatchable(const QString &accepted) {
    // For example, "3 m" is matchable, while a lone dash or blank is not.
    for (const QChar c : accepted) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> solutionFault(const Question &q) {
    // Duplicate answer ids are rejected first, for every question type.
    QSet<QString> offered;
    for (const Answer &a : q.answers) {
        if (offered.contains(a.id))
            return u"Die Antwortmöglichkeit %1 ist doppelt angelegt."_s.arg(quoted(a.id));
        offered.insert(a.id);
    }
    if (isChoice(q.type)) {
        if (q.answers.isEmpty())
            return u"Die Frage hat keine Antwortmöglichkeiten."_s;
        if (!q.correctAnswerIds)
            return u"Zur Frage ist keine richtige Antwort angegeben."_s;
        // The set collapses repeats, so ["a","a"] counts as one correct answer for single choice.
        const QSet<QString> correct(q.correctAnswerIds->cbegin(), q.correctAnswerIds->cend());
        for (const QString &id : correct) {
            if (!offered.contains(id))
                return u"Die richtige Antwort %1 ist keine der Antwortmöglichkeiten."_s.arg(quoted(id));
        }
        // Only single choice and yes/no need exactly one distinct correct id; multiple choice has
        // no count rule here.
        if (q.type != QuestionType::multipleChoice && correct.size() != 1)
            return u"Die Frage braucht genau eine richtige Antwort."_s;
        return std::nullopt;
    }
    if (isText(q.type)) {
        // A missing list is treated as empty and therefore fails.
        const QStringList accepted = q.acceptedTextAnswers.value_or(QStringList());
        if (std::none_of(accepted.cbegin(), accepted.cend(), isMatchable))
            return u"Zur Frage ist keine akzeptierte Antwort angegeben."_s;
        return std::nullopt;
    }
    // Ordering: the solution must arrange every option exactly once.
    const QStringList order = q.correctOrder.value_or(QStringList());
    // Any type that is neither choice nor text reaches this point and is checked as an ordering.
    if (order.isEmpty())
        return u"Zur Frage ist keine richtige Reihenfolge angegeben."_s;
    QSet<QString> placed;
    for (const QString &id : order) {
        if (!offered.contains(id))
            return u"Die Reihenfolge nennt %1, das keine der Antwortmöglichkeiten ist."_s.arg(quoted(id));
        if (placed.contains(id))
            return u"Die Reihenfolge nennt %1 mehrfach."_s.arg(quoted(id));
        placed.insert(id);
    }
    // Every placed id is offered and unique, so equal sizes mean every option is placed. For
    // example, options a, b, c with order c, a give 2 ≠ 3.
    if (placed.size() != offered.size())
        return u"Die Reihenfolge ordnet nicht alle Antwortmöglichkeiten ein."_s;
    return std::nullopt;
}

void markUnresolved(CatalogContent &content) {
    // Counting repeats lets an area id defined twice make all of its questions unplayable.
    QHash<QString, int> areaCount;
    for (const Area &area : std::as_const(content.areas))
        ++areaCount[area.id];
    const auto areaOf = [&](const QString &id) -> const Area * {
        for (const Area &area : std::as_const(content.areas)) {
            if (area.id == id)
                return &area;
        }
        return nullptr;
    };

    QSet<QString> questionIds;
    for (const Question &q : std::as_const(content.questions))
        questionIds.insert(q.id);

    QHash<QString, const CaseStudy *> caseStudies;
    QHash<QString, QString> brokenCaseStudies; // id → reason for its parts
    // A repeated id marks the study broken. Because the map and the broken set are keyed by id,
    // both copies count as broken, and a later reason replaces an earlier one.
    for (const CaseStudy &cs : std::as_const(content.caseStudies)) {
        if (caseStudies.contains(cs.id)) {
            brokenCaseStudies.insert(cs.id, u"Die Fallstudie %1 ist doppelt angelegt."_s.arg(quoted(cs.id)));
            continue;
        }
        caseStudies.insert(cs.id, &cs);
        // Only the first unknown member is reported.
        for (const QString &member : cs.questionIds) {
            if (!questionIds.contains(member)) {
                brokenCaseStudies.insert(
                    cs.id, u"Die Fallstudie %1 nennt die unbekannte Frage %2."_s.arg(quoted(cs.id), quoted(member)));
                break;
            }
        }
    }
    QHash<QString, QString> brokenMembers; // question id → reason
    // Every question named by a broken study gets the study's reason, even if the question has no
    // `caseStudy` reference. When several broken studies name it, the last one wins.
    for (const CaseStudy &cs : std::as_const(content.caseStudies)) {
        const auto broken = brokenCaseStudies.constFind(cs.id);
        if (broken == brokenCaseStudies.cend())
            continue;
        for (const QString &member : cs.questionIds)
            brokenMembers.insert(member, *broken);
    }

    // The checks run in a fixed order, and only the first fault found is returned.
    const auto referenceFault = [&](const Question &q) -> std::optional<QString> {
        if (const auto fault = solutionFault(q))
            return fault;
        const Area *area = areaOf(q.areaId);
        if (!area)
            return u"Das Fach %1 gibt es im Katalog nicht."_s.arg(quoted(q.areaId));
        if (areaCount.value(q.areaId) > 1)
            return u"Das Fach %1 ist im Katalog mehrfach angelegt."_s.arg(quoted(q.areaId));
        // The key is `sectionId`, or the area id when that is absent; it is matched against each
        // section's `key()` within the question's own area.
        const QString key = Catalog::sectionKeyOf(q);
        const Section *section = nullptr;
        for (const Section &s : area->sections) {
            if (s.key() == key) {
                section = &s;
                break;
            }
        }
        if (!section)
            return u"Den Abschnitt %1 gibt es im Fach nicht."_s.arg(quoted(key));
        if (std::none_of(section->topics.cbegin(), section->topics.cend(),
                         [&](const Topic &t) { return t.id == q.topicId; }))
            return u"Das Thema %1 gibt es im Abschnitt nicht."_s.arg(quoted(q.topicId));
        if (q.caseStudy) {
            const CaseStudy *cs = caseStudies.value(q.caseStudy->id, nullptr);
            if (!cs)
                return u"Die Fallstudie %1 gibt es im Katalog nicht."_s.arg(quoted(q.caseStudy->id));
            if (const auto broken = brokenCaseStudies.constFind(cs->id); broken != brokenCaseStudies.cend())
                return *broken;
            // The part must lie in 1..total of the question's reference, and that total must equal
            // the study's. For example, a study total of 3 with a reference of part 4 of 4 fails.
            if (q.caseStudy->part < 1 || q.caseStudy->part > q.caseStudy->total || q.caseStudy->total != cs->total)
                return u"Der Teil %1 liegt außerhalb der Fallstudie (1 bis %2)."_s.arg(q.caseStudy->part)
                                       .arg(cs->total);
        }
        if (const auto broken = brokenMembers.constFind(q.id); broken != brokenMembers.cend())
            return *broken;
        return std::nullopt;
    };

    // Questions already unplayable are skipped and keep their existing reason.
    for (Question &q : content.questions) {
        if (!q.playable)
            continue;
        if (auto fault = referenceFault(q)) {
            q.playable = false;
            // The new reason replaces any `readOnlyReason` the question had from the file.
            q.readOnlyReason = std::move(*fault);
        }
    }
}

} // namespace lumora::catalogCheck
