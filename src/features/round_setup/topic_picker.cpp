/*
 * Keeps a set of chosen topic ids over a fixed list of sections and derives every text and list of
 * the topic picker from it. Each query first filters a section through playableTopics, so topics
 * without playable questions are never counted, shown or returned. The set may hold ids found in
 * no section; they stay in the set but are left out of counts and the result. The same id can sit
 * in several sections, and result and summary count it once.
 */
#include "topic_picker.h"

#include "features/training/domain/training_setup.h"

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// 1 takes the singular; every other count, including 0, takes the plural.
QString countTopics(qsizetype n) { return QString::number(n) + (n == 1 ? u" Thema"_s : u" Themen"_s); }

TopicPicker::TopicPicker(QList<Section> sections, QSet<QString> selected)
    : _sections(std::move(sections)), _selected(std::move(selected)) {}

QList<Topic> TopicPicker::playableTopics(const Section &section) {
    QList<Topic> out;
    for (const Topic &topic : section.topics)
        if (topic.playableCount > 0)
            out.append(topic);
    return out;
}

// Adding an id already present or removing an absent one leaves the set unchanged.
void TopicPicker::toggle(const QString &topicId, bool selected) {
    if (selected)
        _selected.insert(topicId);
    else
        _selected.remove(topicId);
}

// An out-of-range index gives false. A section with no playable topics gives true, since all_of
// over nothing holds.
bool TopicPicker::allSelected(int sectionIndex) const {
    if (sectionIndex < 0 || sectionIndex >= _sections.size())
        return false;
    const QList<Topic> topics = playableTopics(_sections.at(sectionIndex));
    return std::all_of(topics.cbegin(), topics.cend(), [this](const Topic &t) { return _selected.contains(t.id); });
}

// A fully chosen section loses every playable topic; otherwise each one is added. With no playable
// topics nothing changes, although allSelected reports true.
void TopicPicker::toggleAll(int sectionIndex) {
    if (sectionIndex < 0 || sectionIndex >= _sections.size())
        return;
    const bool deselect = allSelected(sectionIndex);
    for (const Topic &topic : playableTopics(_sections.at(sectionIndex)))
        toggle(topic.id, !deselect);
}

QString TopicPicker::query(const QString &searchText) { return searchText.trimmed().toLower(); }

bool TopicPicker::showsTabs(const QString &searchText) const {
    return query(searchText).isEmpty() && _sections.size() > 1;
}

// Keeps a tab index within the sections: with three sections, 5 gives 2 and -1 gives 0. With no
// sections it returns 0, which is then not a valid index.
int TopicPicker::clampIndex(int index) const {
    return _sections.isEmpty() ? 0 : std::clamp(index, 0, int(_sections.size()) - 1);
}

// Unlike the toggles, this and the following text methods index with at() and no range check, so
// sectionIndex must be valid.
QString TopicPicker::tabSubLine(int sectionIndex) const {
    const QList<Topic> topics = playableTopics(_sections.at(sectionIndex));
    const auto chosen = std::count_if(topics.cbegin(), topics.cend(),
                                      [this](const Topic &t) { return _selected.contains(t.id); });
    return QString::number(chosen) + u" von "_s + QString::number(topics.size());
}

QString TopicPicker::tabTitle(int sectionIndex) const {
    const Section &section = _sections.at(sectionIndex);
    return section.id.value_or(section.label);
}

QString TopicPicker::tabAccessibleLabel(int sectionIndex) const {
    return _sections.at(sectionIndex).label + u", "_s + tabSubLine(sectionIndex) + u" Themen gewählt"_s;
}

// Adds up the playable counts of the playable topics. For example, counts 5 and 7 give 2 Themen,
// then 12 in countQuestions' wording.
QString TopicPicker::sectionSubLine(int sectionIndex) const {
    const QList<Topic> topics = playableTopics(_sections.at(sectionIndex));
    int questions = 0;
    for (const Topic &topic : topics)
        questions += topic.playableCount;
    return countTopics(topics.size()) + u" · "_s + countQuestions(questions);
}

QString TopicPicker::sectionButton(int sectionIndex) const {
    return allSelected(sectionIndex) ? u"Alle abwählen"_s : u"Alle wählen"_s;
}

// An empty query matches every playable topic, because containing an empty string is true.
// Sections without a hit are left out, and each group keeps its index into the full section list.
QList<TopicPicker::Hits> TopicPicker::search(const QString &searchText) const {
    const QString q = query(searchText);
    QList<Hits> out;
    for (qsizetype i = 0; i < _sections.size(); ++i) {
        Hits hits{int(i), {}};
        for (const Topic &topic : playableTopics(_sections.at(i)))
            if (topic.label.toLower().contains(q))
                hits.topics.append(topic);
        if (!hits.topics.isEmpty())
            out.append(hits);
    }
    return out;
}

// Section order wins over the set's order; the contains check keeps a topic found in two sections
// listed once.
QStringList TopicPicker::result() const {
    QStringList ids;
    for (const Section &section : _sections)
        for (const Topic &topic : playableTopics(section))
            if (_selected.contains(topic.id) && !ids.contains(topic.id))
                ids.append(topic.id);
    return ids;
}

// The seen set counts each chosen playable topic once. If one id sits in two sections with
// different counts, the first section's count is used. With no chosen playable topic the summary
// reads as no restriction.
QString TopicPicker::summary() const {
    int topics = 0;
    int questions = 0;
    QSet<QString> seen;
    for (const Section &section : _sections)
        for (const Topic &topic : playableTopics(section))
            if (_selected.contains(topic.id) && !seen.contains(topic.id)) {
                seen.insert(topic.id);
                ++topics;
                questions += topic.playableCount;
            }
    if (topics == 0)
        return u"Alle Themen"_s;
    return countTopics(topics) + u" · "_s + countQuestions(questions);
}

// The empty result decides, not the empty set: chosen ids that are in no section or have no
// playable questions still read as no restriction.
QString TopicPicker::summaryCaption() const { return result().isEmpty() ? u"keine Einschränkung"_s : u"gewählt"_s; }

QString TopicPicker::noHit() { return u"Kein Thema gefunden."_s; }

} // namespace lumora
