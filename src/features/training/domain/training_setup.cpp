/*
 * Answers the free-training form's questions from one snapshot of catalog, learning progress and
 * time. The constructor keeps only the sections and difficulties that playable questions carry.
 * Every later call reads those lists, the progress hash and the shared QuestionPicker, and changes
 * none of them. sanitize fits a configuration into that offer, and describe and filters name its
 * restrictions. shortcuts builds the quick starts by sanitizing candidates, counting them through
 * the picker and dropping duplicates of the last round. stand tallies a section's learning state
 * for weakerThan to rank, and the size helpers step through sizeSteps without needing an instance.
 */
#include "features/training/domain/training_setup.h"

#include "features/catalog/domain/question.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// Shared by describe's parts and the shortcut labels, so both read alike.
const QString separator = u" · "_s;

// Rekeys the progress by question id for constant-time lookups in stand and the picker; should an
// id come twice, QHash::insert keeps the later entry.
QHash<QString, QuestionProgress> progressHash(const ProgressMap &progress) {
    QHash<QString, QuestionProgress> out;
    out.reserve(progress.size());
    for (const auto &[id, p] : progress)
        out.insert(id, p);
    return out;
}

// Only the restricting fields count; size, mode and areaId are ignored, so a shortcut differing
// from the last round only in its size counts as the same.
bool sameFilters(const QuizConfig &a, const QuizConfig &b) {
    return a.sectionKeys() == b.sectionKeys() && a.topicIds() == b.topicIds() &&
           a.difficulties() == b.difficulties() && a.onlyNew() == b.onlyNew();
}

} // namespace

// Only 1 is singular: 0 gives "0 Fragen", and so does any negative count.
QString countQuestions(int n) { return QString::number(n) + (n == 1 ? u" Frage"_s : u" Fragen"_s); }

QString trainingShortcutKindLabel(TrainingShortcutKind kind) {
    switch (kind) {
    case TrainingShortcutKind::last:
        return u"Wie zuletzt"_s;
    case TrainingShortcutKind::onlyNew:
        return u"Nur neue Fragen"_s;
    case TrainingShortcutKind::weakest:
        return u"Schwächster Teilbereich"_s;
    }
    // Reached only by a value outside the three enumerators, which gets an empty heading.
    return {};
}

// _picker is built from the members _catalog and _progress, not from the moved-from argument, so
// it relies on them being declared before it in the class.
TrainingSetup::TrainingSetup(std::shared_ptr<const Catalog> catalog, const ProgressMap &progress, Instant now)
    : _catalog(std::move(catalog)), _progress(progressHash(progress)), _now(now), _picker(_catalog, _progress, now) {
    // A section without playable questions never enters _sections, so sanitize later drops its key
    // as not offered.
    for (const Section *s : _catalog->sections())
        if (s->playableCount() > 0)
            _sections.append(s);
    // Keeps allDifficulties' order and takes a difficulty only if at least one playable question
    // carries it.
    for (Difficulty d : allDifficulties)
        if (std::any_of(_catalog->playable().cbegin(), _catalog->playable().cend(),
                        [d](const Question *q) { return q->difficulty == d; }))
            _difficulties.append(d);
}

// The preferred keys go in unchecked; sanitize is what drops keys the catalog does not offer.
QuizConfig TrainingSetup::defaultConfig(const QSet<QString> &preferredSections) {
    return QuizConfig({.mode = QuizMode::training, .sectionKeys = preferredSections, .questionCount = 10});
}

// Empty means every offered section, but a set holding only unknown keys yields an empty list, not
// all sections.
QList<const Section *> TrainingSetup::sectionsOf(const QSet<QString> &keys) const {
    if (keys.isEmpty())
        return _sections;
    QList<const Section *> out;
    for (const Section *s : _sections)
        if (keys.contains(s->key()))
            out.append(s);
    return out;
}

// The pointers point into the sections' topic lists inside the shared catalog and stay valid while
// _catalog holds it.
QList<const Topic *> TrainingSetup::topics(const QSet<QString> &keys) const {
    QList<const Topic *> out;
    for (const Section *s : sectionsOf(keys))
        for (const Topic &t : s->topics)
            if (t.playableCount > 0)
                out.append(&t);
    return out;
}

// Counts every candidate the picker admits; questionCount is not applied, so the result can exceed
// the configured size.
int TrainingSetup::available(const QuizConfig &config) const { return int(_picker.candidates(config).size()); }

// Keeps only offered section keys; a selection covering every offered section is cleared to mean
// "all". With three offered sections all chosen, the result has no section keys.
QuizConfig TrainingSetup::sanitize(const QuizConfig &config) const {
    QSet<QString> sectionKeys;
    for (const Section *s : _sections)
        if (config.sectionKeys().contains(s->key()))
            sectionKeys.insert(s->key());
    if (sectionKeys.size() == _sections.size())
        sectionKeys.clear();

    // Topics are checked against the already sanitized sections, so a topic of a dropped section
    // falls out as well.
    QSet<QString> allowedTopics;
    for (const Topic *t : topics(sectionKeys))
        allowedTopics.insert(t->id);

    // Counting the kept difficulties lets a full choice be spotted by size alone: with easy and
    // hard offered, a choice of easy, medium and hard drops medium, keeps 2 of 2 and becomes the
    // empty "all".
    EnumSet<Difficulty> difficulties;
    int kept = 0;
    for (Difficulty d : _difficulties)
        if (config.difficulties().contains(d)) {
            difficulties = difficulties.inserted(d);
            ++kept;
        }
    if (kept == _difficulties.size())
        difficulties = {};

    // Unlike sections and difficulties, a choice of every topic is not cleared.
    QSet<QString> topicIds;
    for (const QString &id : config.topicIds())
        if (allowedTopics.contains(id))
            topicIds.insert(id);

    // mode, onlyNew and areaId come through unchanged; the size is clamped, so 50 becomes 30 and 0
    // becomes 5.
    return config.copyWith({.sectionKeys = sectionKeys,
                            .topicIds = topicIds,
                            .difficulties = difficulties,
                            .questionCount = std::clamp(config.questionCount(), minSize, maxSize)});
}

// A single offered match yields its label; otherwise the count comes from config.topicIds itself,
// not from the matches.
QString TrainingSetup::topicsLabel(const QuizConfig &config) const {
    QList<const Topic *> chosen;
    for (const Topic *t : topics(config.sectionKeys()))
        if (config.topicIds().contains(t->id))
            chosen.append(t);
    if (chosen.size() == 1)
        return chosen.front()->label;
    return QString::number(config.topicIds().size()) + u" Themen"_s;
}

// Parts run in a fixed order: sections, topics, difficulties, "nur neue". One section "X" with
// onlyNew gives "X · nur neue"; unoffered section keys are not counted.
QString TrainingSetup::describe(const QuizConfig &config) const {
    QStringList parts;
    QList<const Section *> selected;
    for (const Section *s : _sections)
        if (config.sectionKeys().contains(s->key()))
            selected.append(s);
    if (selected.size() == 1)
        parts.append(selected.front()->label);
    else if (selected.size() > 1)
        parts.append(QString::number(selected.size()) + u" Teilbereiche"_s);

    if (!config.topicIds().isEmpty())
        parts.append(topicsLabel(config));

    // Labels follow allDifficulties' order, whatever the set's own order.
    if (!config.difficulties().isEmpty()) {
        QStringList labels;
        for (Difficulty d : allDifficulties)
            if (config.difficulties().contains(d))
                labels.append(difficultyLabel(d));
        parts.append(labels.join(u", "_s));
    }

    if (config.onlyNew())
        parts.append(u"nur neue"_s);

    return parts.isEmpty() ? u"ganzes Fach"_s : parts.join(separator);
}

// One entry per offered chosen section, then one for all topics together, one per chosen
// difficulty and one for onlyNew.
QList<TrainingFilter> TrainingSetup::filters(const QuizConfig &config) const {
    QList<TrainingFilter> out;
    for (const Section *s : _sections) {
        if (!config.sectionKeys().contains(s->key()))
            continue;
        QSet<QString> rest = config.sectionKeys();
        rest.remove(s->key());
        // Re-sanitized because removing a section can strand its topics: with sections {a, b} and
        // a topic of a, the "a" entry keeps {b} and loses that topic.
        out.append({s->label, sanitize(config.copyWith({.sectionKeys = rest}))});
    }
    if (!config.topicIds().isEmpty())
        out.append({topicsLabel(config), config.copyWith({.topicIds = QSet<QString>{}})});
    for (Difficulty d : allDifficulties)
        if (config.difficulties().contains(d))
            out.append({difficultyLabel(d), config.copyWith({.difficulties = config.difficulties().removed(d)})});
    if (config.onlyNew())
        out.append({u"Nur neue"_s, config.copyWith({.onlyNew = false})});
    return out;
}

QList<TrainingShortcut> TrainingSetup::shortcuts(const std::optional<QString> &areaId,
                                                 const std::optional<QuizConfig> &last) const {
    QList<TrainingShortcut> out;
    // The round is cut to what exists and skipped when nothing does: a last round of 20 with 7
    // available becomes "… · 7 Fragen" with questionCount 7.
    const auto add = [&](TrainingShortcutKind kind, const QString &text, const QuizConfig &candidate) {
        const int n = std::min(candidate.questionCount(), available(candidate));
        if (n == 0)
            return;
        out.append({kind, text + separator + countQuestions(n), candidate.copyWith({.questionCount = n})});
    };
    // All sections, 10 questions, no other restriction; only the area comes from the caller.
    const QuizConfig base({.mode = QuizMode::training, .questionCount = 10, .areaId = areaId});

    if (last) {
        // Only the last round's filter fields are taken, so mode and areaId come from this call,
        // and sanitize drops what the catalog no longer offers.
        const QuizConfig again = sanitize(QuizConfig({.mode = QuizMode::training,
                                                      .sectionKeys = last->sectionKeys(),
                                                      .topicIds = last->topicIds(),
                                                      .difficulties = last->difficulties(),
                                                      .questionCount = last->questionCount(),
                                                      .onlyNew = last->onlyNew(),
                                                      .areaId = areaId}));
        add(TrainingShortcutKind::last, describe(again), again);
    }

    const QuizConfig fresh = base.copyWith({.onlyNew = true});
    const int freshCount = available(fresh);
    // Only once something was answered: before that "new" is simply everything.
    const bool anyAnswered = freshCount < total();
    if (anyAnswered)
        add(TrainingShortcutKind::onlyNew, QString::number(freshCount) + u" noch nie beantwortet"_s, fresh);

    // Needs two sections to compare; the scan keeps the earlier section on ties, since weakerThan
    // is strict.
    if (anyAnswered && _sections.size() >= 2) {
        Stand weakest = stand(_sections.front());
        for (qsizetype i = 1; i < _sections.size(); ++i) {
            const Stand s = stand(_sections[i]);
            if (s.weakerThan(weakest))
                weakest = s;
        }
        // A fully mastered weakest section offers nothing to practise and gets no shortcut.
        if (weakest.mastered < weakest.total)
            add(TrainingShortcutKind::weakest,
                weakest.section->label + separator + QString::number(weakest.mastered) + u" von "_s +
                    QString::number(weakest.total) + u" gefestigt"_s,
                base.copyWith({.sectionKeys = QSet<QString>{weakest.section->key()}}));
    }

    // remove_if starts one past the front, so the "last" shortcut itself stays while later ones
    // with the same filters go.
    if (!out.isEmpty() && out.front().kind == TrainingShortcutKind::last) {
        const QuizConfig lastConfig = out.front().config;
        out.erase(std::remove_if(out.begin() + 1, out.end(),
                                 [&](const TrainingShortcut &s) { return sameFilters(s.config, lastConfig); }),
                  out.end());
    }
    return out;
}

// Without a section, stand counts over the whole catalog.
int TrainingSetup::mastered(const Section *section) const { return stand(section).mastered; }

// A question with no progress entry counts only toward total; answered counts attempts regardless
// of status, and inBoxes counts learning, due and mastered.
TrainingSetup::Stand TrainingSetup::stand(const Section *section) const {
    Stand s;
    s.section = section;
    const QString key = section ? section->key() : QString();
    for (const Question *q : _catalog->playable()) {
        if (section && Catalog::sectionKeyOf(*q) != key)
            continue;
        ++s.total;
        const auto it = _progress.constFind(q->id);
        if (it == _progress.cend())
            continue;
        const LearningStatus status = it->status(_now);
        if (status == LearningStatus::mastered)
            ++s.mastered;
        if (status == LearningStatus::learning || status == LearningStatus::due || status == LearningStatus::mastered)
            ++s.inBoxes;
        if (it->attempts > 0)
            ++s.answered;
    }
    return s;
}

// Ranks by mastered share, then inBoxes share, then answered share; the first differing share
// decides. For 3 of 10 against 5 of 20: 3·20 = 60 against 5·10 = 50, so not weaker.
bool TrainingSetup::Stand::weakerThan(const Stand &other) const {
    // Shares compared by cross-multiplication, so empty totals need no division.
    for (const auto member : {&Stand::mastered, &Stand::inBoxes, &Stand::answered}) {
        const qint64 mine = qint64(this->*member) * other.total;
        const qint64 theirs = qint64(other.*member) * total;
        if (mine != theirs)
            return mine < theirs;
    }
    // Equal on all three shares: neither is weaker.
    return false;
}

// m is the round the configuration actually yields; once it uses every available question there is
// nothing larger. Count 10 with 12 available gives 15; count 30 with 100 available finds no step
// above 30.
std::optional<int> TrainingSetup::largerSize(int count, int available) {
    const int m = std::min(count, available);
    if (m >= available)
        return std::nullopt;
    for (int step : sizeSteps)
        if (step > m)
            return step;
    return std::nullopt;
}

// The last step strictly below m: count 30 with 12 available gives 10; m at 5 or below yields
// none.
std::optional<int> TrainingSetup::smallerSize(int count, int available) {
    const int m = std::min(count, available);
    std::optional<int> result;
    for (int step : sizeSteps)
        if (step < m)
            result = step;
    return result;
}

} // namespace lumora
