/*
 * Exposes a TopicPicker to the page as variant lists and maps and adds its own state, the search
 * text and the current tab index. Every change to search, tab or selection emits the single
 * changed signal, so the page rereads tabs, section, topics and groups together. Outside search
 * mode the page shows the tabs, the clamped section and that section's topics; in search mode it
 * shows grouped hits instead. Accepting hands the picker's result out through accepted, and
 * dismissing only signals.
 */
#include "topic_picker_model.h"

#include "features/training/domain/training_setup.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

TopicPickerModel::TopicPickerModel(QList<Section> sections, QSet<QString> selected, QObject *parent)
    : QObject(parent), _picker(std::move(sections), std::move(selected)) {}

void TopicPickerModel::setSearchText(const QString &text) {
    if (text == _searchText)
        return;
    _searchText = text;
    emit changed();
}

// The index is stored as given and clamped on every read, so 7 with three sections shows the third
// section.
void TopicPickerModel::setTabIndex(int index) {
    if (index == _tabIndex)
        return;
    _tabIndex = index;
    emit changed();
}

// Empty unless showTabs holds. At most one entry is current: the one at the clamped index.
QVariantList TopicPickerModel::tabs() const {
    QVariantList out;
    if (!showTabs())
        return out;
    const int current = _picker.clampIndex(_tabIndex);
    for (int i = 0; i < _picker.sections().size(); ++i)
        out << QVariantMap{{u"index"_s, i},
                           {u"title"_s, _picker.tabTitle(i)},
                           {u"subLine"_s, _picker.tabSubLine(i)},
                           {u"accessible"_s, _picker.tabAccessibleLabel(i)},
                           {u"current"_s, i == current}};
    return out;
}

// Hidden in search mode or without sections; otherwise it describes the clamped tab's section
// together with its select-all button text.
QVariantMap TopicPickerModel::section() const {
    if (searchMode() || _picker.sections().isEmpty())
        return {{u"visible"_s, false}};
    const int i = _picker.clampIndex(_tabIndex);
    return {{u"visible"_s, true},
            {u"label"_s, _picker.sections().at(i).label},
            {u"subLine"_s, _picker.sectionSubLine(i)},
            {u"button"_s, _picker.sectionButton(i)}};
}

QVariantMap TopicPickerModel::topicEntry(const Topic &topic) const {
    return {{u"id"_s, topic.id},
            {u"label"_s, topic.label},
            {u"count"_s, countQuestions(topic.playableCount)},
            {u"selected"_s, _picker.selected().contains(topic.id)}};
}

// Uses the same clamping as section, so the topic list and the section header describe the same
// tab.
QVariantList TopicPickerModel::topics() const {
    QVariantList out;
    if (searchMode() || _picker.sections().isEmpty())
        return out;
    for (const Topic &topic : TopicPicker::playableTopics(_picker.sections().at(_picker.clampIndex(_tabIndex))))
        out << topicEntry(topic);
    return out;
}

// Headers matter only with more than one section, so showHeader carries the same flag in every
// group.
QVariantList TopicPickerModel::groups() const {
    QVariantList out;
    if (!searchMode())
        return out;
    const bool headed = _picker.sections().size() > 1;
    for (const TopicPicker::Hits &hits : _picker.search(_searchText)) {
        QVariantList topics;
        for (const Topic &topic : hits.topics)
            topics << topicEntry(topic);
        out << QVariantMap{{u"header"_s, _picker.sections().at(hits.sectionIndex).label},
                           {u"showHeader"_s, headed},
                           {u"topics"_s, topics}};
    }
    return out;
}

QVariantMap TopicPickerModel::labels() {
    return {{u"title"_s, TopicPicker::title()},
            {u"close"_s, u"Schließen"_s},
            {u"reset"_s, u"Zurücksetzen"_s},
            {u"searchLabel"_s, u"Thema suchen"_s},
            {u"searchHint"_s, u"z. B. Rekurs"_s},
            {u"noHit"_s, TopicPicker::noHit()},
            {u"accept"_s, u"Übernehmen"_s}};
}

// The id is not checked against the sections; the picker keeps whatever is toggled.
void TopicPickerModel::toggle(const QString &topicId, bool selected) {
    _picker.toggle(topicId, selected);
    emit changed();
}

// Ignored in search mode, where no single section is shown.
void TopicPickerModel::toggleAll() {
    if (searchMode())
        return;
    _picker.toggleAll(_picker.clampIndex(_tabIndex));
    emit changed();
}

void TopicPickerModel::reset() {
    _picker.reset();
    emit changed();
}

// Hands out the chosen ids in section order and leaves the selection as it is.
void TopicPickerModel::accept() { emit accepted(_picker.result()); }

void TopicPickerModel::dismiss() { emit dismissed(); }

} // namespace lumora
