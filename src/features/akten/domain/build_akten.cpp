/*
 * Builds the Akten of a catalog. Playable questions are grouped by section key; each section with
 * enough of them is sorted by topic, difficulty and id and cut into parts of at most 24 questions.
 * Each part becomes one section Akte with four stages and a final round sampled across the part.
 * Each complete case study whose questions resolve and are all playable becomes a one-stage
 * case-file Akte. A last pass drops any later Akte whose id is already taken.
 */
#include "features/akten/domain/build_akten.h"

#include "features/catalog/domain/catalog.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

Q_LOGGING_CATEGORY(lcAkten, "lumora.akten")

constexpr qsizetype minSectionQuestions = 12;
constexpr qsizetype maxPartQuestions = 24;
constexpr qsizetype stageCount = 4;
constexpr qsizetype finalRoundQuestions = 8;
constexpr qsizetype minCaseQuestions = 3;

// Ranks easy 0, medium 1 and hard 2; a missing difficulty ranks 3, so unrated questions sort after
// the rated ones of their topic.
int difficultyRank(const std::optional<Difficulty> &difficulty) {
    if (!difficulty)
        return 3;
    switch (*difficulty) {
    case Difficulty::easy:
        return 0;
    case Difficulty::medium:
        return 1;
    case Difficulty::hard:
        return 2;
    }
    return 3;
}

/// [start, end) of `parts` near-equal runs over `length` items, the larger
/// runs last (10 into 4 gives 2, 2, 3, 3).
QList<std::pair<qsizetype, qsizetype>> splitRanges(qsizetype length, qsizetype parts) {
    // Parts are clamped to between 1 and length, so an empty list gives one empty range and a
    // short list gives at most one item per range.
    parts = std::max<qsizetype>(std::min(parts, length), 1);
    QList<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype start = 0;
    for (qsizetype i = 0; i < parts; ++i) {
        // Each run takes the floor of what is left over the runs still to come, so the remainder
        // lands in the later runs and the last run always ends at `length`.
        const qsizetype end = start + (length - start) / (parts - i);
        ranges.append({start, end});
        start = end;
    }
    return ranges;
}

// Returns the most frequent topic of the group; an empty group gives an empty string.
QString dominantTopic(const QList<const Question *> &group) {
    QHash<QString, int> counts;
    for (const Question *q : group)
        ++counts[q->topic];
    QString best;
    int bestCount = 0;
    // Walking in group order and replacing only on a strictly higher count
    // leaves a tie with the label seen first.
    for (const Question *q : group) {
        const int count = counts.value(q->topic);
        if (count > bestCount) {
            best = q->topic;
            bestCount = count;
        }
    }
    return best;
}

QStringList idsOf(const QList<const Question *> &questions) {
    QStringList ids;
    ids.reserve(questions.size());
    for (const Question *q : questions)
        ids.append(q->id);
    return ids;
}

// Builds one section Akte from one sorted chunk. Every chunk from appendSectionAkten holds at
// least 12 questions, so it always gets four stages of at least three questions each.
AkteDef sectionPart(const Section &section, const QList<const Question *> &chunk, qsizetype partNumber) {
    AkteDef akte;
    akte.kind = AkteKind::section;
    akte.sectionKey = section.key();
    // The id joins "akte.", the lower-cased section key and the part number, so part 2 of key
    // "Abc" is "akte.abc.2".
    akte.id = u"akte."_s + akte.sectionKey.toLower() + u'.' + QString::number(partNumber);
    akte.title = section.label + u" · Akt "_s + QString::number(partNumber);

    int number = 1;
    // Stage numbers run from 1 in chunk order, and each stage is titled by its group's most
    // frequent topic.
    for (const auto &[start, end] : splitRanges(chunk.size(), stageCount)) {
        const QList<const Question *> group = chunk.mid(start, end - start);
        akte.stages.append({number++, dominantTopic(group), idsOf(group)});
    }

    // Samples every step-th question. With at least 8 questions this gives exactly 8: 24 questions
    // step 3 over positions 0 to 21, 13 questions step 1 over positions 0 to 7.
    const qsizetype step = std::max<qsizetype>(chunk.size() / finalRoundQuestions, 1);
    QStringList finalIds;
    for (qsizetype position = 0; position < chunk.size() && position / step < finalRoundQuestions; position += step)
        finalIds.append(chunk[position]->id);
    // The final round carries number 0, which sets it apart from the stages numbered from 1.
    akte.finalStage = AkteStage{0, u"Abschlussrunde"_s, finalIds};

    // The subtitle joins the first three distinct stage titles in stage order, so repeated topics
    // appear once.
    QStringList titles;
    for (const AkteStage &stage : akte.stages) {
        if (!titles.contains(stage.title))
            titles.append(stage.title);
    }
    akte.subtitle = titles.mid(0, 3).join(u" · "_s);
    return akte;
}

// `questions` is taken by value because it is reordered in place.
void appendSectionAkten(const Section &section, QList<const Question *> questions, QList<AkteDef> &out) {
    // A section with fewer than 12 playable questions yields no Akte.
    if (questions.size() < minSectionQuestions)
        return;

    // The sort keys once per question, not once per comparison.
    struct Keyed {
        QString topic;
        int rank;
        const Question *question;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(questions.size()));
    for (const Question *q : std::as_const(questions))
        keyed.push_back({q->topic.toLower(), difficultyRank(q->difficulty), q});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (a.topic != b.topic)
            return a.topic < b.topic;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.question->id < b.question->id;
    });
    for (qsizetype i = 0; i < questions.size(); ++i)
        questions[i] = keyed[std::size_t(i)].question;

    // Rounds up: 50 questions give 3 parts, which splitRanges cuts into 16, 17 and 17.
    const qsizetype parts = (questions.size() + maxPartQuestions - 1) / maxPartQuestions;
    qsizetype partNumber = 1;
    for (const auto &[start, end] : splitRanges(questions.size(), parts))
        out.append(sectionPart(section, questions.mid(start, end - start), partNumber++));
}

// Gives no Akte for an incomplete case study, for fewer than 3 ids that resolve, or for any
// resolved question that is not playable. Ids missing from the catalog are skipped without a
// message.
std::optional<AkteDef> caseFileAkte(const Catalog &catalog, const CaseStudy &caseStudy) {
    if (!caseStudy.isComplete())
        return std::nullopt;
    QList<const Question *> questions;
    for (const QString &id : caseStudy.questionIds) {
        if (const Question *q = catalog.questionById(id))
            questions.append(q);
    }
    if (questions.size() < minCaseQuestions)
        return std::nullopt;
    if (std::any_of(questions.cbegin(), questions.cend(), [](const Question *q) { return !q->playable; }))
        return std::nullopt;

    AkteDef akte;
    akte.id = u"akte.fall."_s + caseStudy.id.toLower();
    akte.kind = AkteKind::caseFile;
    akte.title = caseStudy.title;
    const QString block = u"Prüfungsblock · "_s;
    // Only the first occurrence of the block prefix in the title is replaced.
    if (const qsizetype at = akte.title.indexOf(block); at >= 0)
        akte.title.replace(at, block.size(), u"Fallakte · "_s);
    akte.subtitle = QString::number(questions.size()) + u" Teilfragen zu einem Sachverhalt"_s;
    // `questions` cannot be empty here because of the minimum check above.
    akte.sectionKey = Catalog::sectionKeyOf(*questions.first());
    akte.caseText = caseStudy.text;
    // A case file has one stage numbered 1 that holds all of its questions in case-study order.
    akte.stages.append({1, u"Sachverhalt bearbeiten"_s, idsOf(questions)});
    return akte;
}

} // namespace

QList<AkteDef> buildAkten(const Catalog &catalog) {
    // The playable questions of each section key, in catalog order, read once.
    QHash<QString, QList<const Question *>> bySection;
    // Sections with no playable questions get an empty list from `value` below and so fall under
    // the minimum.
    for (const Question *q : catalog.playable())
        bySection[Catalog::sectionKeyOf(*q)].append(q);
    QList<AkteDef> built;
    for (const Section *section : catalog.sections())
        appendSectionAkten(*section, bySection.value(section->key()), built);
    for (const CaseStudy &caseStudy : catalog.caseStudies()) {
        if (std::optional<AkteDef> akte = caseFileAkte(catalog, caseStudy))
            built.append(std::move(*akte));
    }

    // Ids are lower-cased, so keys differing only in case (or a repeated
    // section) would collide; a second Akte under one id would share the
    // first one's stored stamps and coin claims.
    QList<AkteDef> result;
    QSet<QString> seen;
    // Keeps the first Akte for each id in build order, so section Akten win over case files and
    // earlier sections win over later ones. `built` is not read again after its elements are moved
    // out.
    for (AkteDef &akte : built) {
        if (seen.contains(akte.id)) {
            qCDebug(lcAkten) << "Akte left out, its id is taken:" << akte.id << akte.title;
            continue;
        }
        seen.insert(akte.id);
        result.append(std::move(akte));
    }
    return result;
}

} // namespace lumora
