/*
 * Turns the session's exam catalog, progress map and current time into a TrainingSetup, and the
 * edited configuration into a TrainingForm, then gives QML plain maps and lists read from that
 * form. Every change goes through rebuild, which recomputes both objects and emits changed:
 * progress, clock ticks, a new exam area, the last-training watch, or a user edit through
 * setConfig. Nothing is built until a session is attached and an edited configuration exists, so
 * until then the map getters return empty maps. The sheet methods work on a selection that QML
 * holds and write back only through applySheet. Rounds start by handing an encoded configuration
 * to the launcher.
 */
#include "training_setup_model.h"

#include "app/session/app_session.h"
#include "features/quiz/data/session_repository.h"
#include "round_launcher.h"
#include "topic_picker_model.h"
#include "watched.h"

#include <QQmlEngine>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Only this kind selects the section sheet. Every other kind string is treated as the difficulty
// sheet.
const QString kSections = u"sections"_s;

// A choice without a value is the "all" row. Its value is empty, and it is checked only while the
// selection is empty. A row is disabled only when it has a value, a count of zero and is not
// checked, so a chosen but empty choice can still be unticked. Example: selection ["A"] over all,
// A (count 0) and B (count 0) gives all unchecked and enabled, A checked and enabled, and B
// unchecked and disabled.
template <typename Value>
QVariantList sheetRows(const QList<TrainingChoice<Value>> &choices, const QStringList &selection,
                       QString (*name)(const Value &)) {
    QVariantList rows;
    for (const TrainingChoice<Value> &choice : choices) {
        const QString value = choice.value ? name(*choice.value) : QString();
        const bool checked = choice.value ? selection.contains(value) : selection.isEmpty();
        rows << QVariantMap{{u"value"_s, value},
                            {u"label"_s, choice.label},
                            {u"subtitle"_s, choice.subtitle.value_or(QString())},
                            {u"count"_s, choice.count},
                            {u"checked"_s, checked},
                            {u"enabled"_s, !choice.value || choice.count > 0 || checked},
                            {u"accessible"_s, choice.accessibleLabel()}};
    }
    return rows;
}

// Identity name for section keys, so sheetRows can take a plain function pointer for either value
// type.
QString keyName(const QString &key) { return key; }
QString difficultyValueName(const Difficulty &d) { return difficultyName(d); }

QVariantMap row(bool visible, const QString &label, const QString &value) {
    return {{u"visible"_s, visible},
            {u"label"_s, label},
            {u"value"_s, value},
            {u"accessible"_s, settingRowAccessibleLabel(label, value)}};
}

// Names that do not parse are skipped without error.
EnumSet<Difficulty> difficultiesOf(const QStringList &names) {
    EnumSet<Difficulty> set;
    for (const QString &name : names)
        if (const auto d = parseDifficulty(name))
            set = set.inserted(*d);
    return set;
}

// Names come out in allDifficulties order, so a selection built here always has the same fixed
// order.
QStringList namesOf(EnumSet<Difficulty> set) {
    QStringList names;
    for (Difficulty d : allDifficulties)
        if (set.contains(d))
            names << difficultyName(d);
    return names;
}

} // namespace

TrainingSetupModel::TrainingSetupModel(QObject *parent) : SetupModelBase(parent) {}

TrainingSetupModel::~TrainingSetupModel() = default;

void TrainingSetupModel::completed() { rebuild(); }

// Both watch fields are cleared so that watchLastTraining starts a fresh watch for this session.
// The edited configuration is seeded from the preferred sections only when none exists yet, so
// edits made earlier survive a new session.
void TrainingSetupModel::attachSession() {
    _last.reset();
    _lastFor.clear();
    if (_session) {
        const auto again = [this] { rebuild(); };
        connect(&_session->progressMap(), &db::WatchBase::changed, this, again);
        connect(_session->nowTicker(), &NowTicker::ticked, this, again);
        connect(_session, &AppSession::examAreaChanged, this, again);
        if (!_edited) {
            const QStringList preferred = _session->settings()->preferredSections();
            _edited = TrainingSetup::defaultConfig(QSet<QString>(preferred.begin(), preferred.end()));
        }
    }
    rebuild();
}

// Keeps one watch per exam area. It returns early when the area is unchanged and either a watch
// exists or there is no area. On a new area the old watch is dropped first. With no area, _last
// stays empty and the shortcuts get no last configuration.
void TrainingSetupModel::watchLastTraining() {
    const QString area = _session ? _session->examAreaId() : QString();
    if (area == _lastFor && (_last || area.isEmpty()))
        return;
    _lastFor = area;
    _last.reset();
    if (area.isEmpty())
        return;
    _last = SessionRepository::watchLastTraining(_session->database(), area);
    connect(_last.get(), &db::WatchBase::changed, this, &TrainingSetupModel::rebuild);
}

// Called only from rebuild after the session check. Gives none when no area is chosen or when the
// catalog has no entry for it.
std::optional<QString> TrainingSetupModel::subjectLabel() const {
    const QString area = _session->examAreaId();
    if (area.isEmpty())
        return std::nullopt;
    const Area *found = _session->boot().catalog->areaById(area);
    return found ? std::optional<QString>(found->label) : std::nullopt;
}

// watched gives an empty progress map while the first result is pending, so a page that opens
// early still builds. TrainingForm::compute sanitizes the edited configuration. _form->config is
// that sanitized copy, and the edits after this start from it, not from _edited.
void TrainingSetupModel::rebuild() {
    if (!_session || !_edited)
        return;
    watchLastTraining();
    _setup = std::make_unique<TrainingSetup>(_session->examCatalog(), watched(_session->progressMap()),
                                             _session->nowTicker()->now());
    _form = std::make_unique<TrainingForm>(TrainingForm::compute(*_setup, *_edited, subjectLabel()));
    emit changed();
}

// Stores the raw configuration; sanitizing happens only inside rebuild.
void TrainingSetupModel::setConfig(QuizConfig config) {
    _edited = std::move(config);
    rebuild();
}

// The area is passed as none when it is empty. The last configuration is passed only once the
// watch has delivered a value.
QList<TrainingShortcut> TrainingSetupModel::currentShortcuts() const {
    if (!_setup)
        return {};
    const QString area = _session->examAreaId();
    const std::optional<QuizConfig> last = _last && _last->hasValue() ? _last->value() : std::nullopt;
    return _setup->shortcuts(area.isEmpty() ? std::nullopt : std::optional<QString>(area), last);
}

// The index is a position in currentShortcuts, which startShortcut computes again. "inverted"
// marks the last-training shortcut.
QVariantList TrainingSetupModel::shortcuts() const {
    QVariantList out;
    const QList<TrainingShortcut> list = currentShortcuts();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const TrainingShortcut &s = list.at(i);
        out << QVariantMap{{u"index"_s, int(i)},
                           {u"heading"_s, trainingShortcutKindLabel(s.kind)},
                           {u"label"_s, s.label},
                           {u"accessible"_s, shortcutAccessibleLabel(s)},
                           {u"inverted"_s, s.kind == TrainingShortcutKind::last}};
    }
    return out;
}

// The intro shows only when there are no shortcuts and at least one setting row is visible.
bool TrainingSetupModel::showIntro() const {
    return _form && currentShortcuts().isEmpty() &&
           (_form->showSections || _form->showTopics || _form->showDifficulties);
}

QVariantMap TrainingSetupModel::sectionRow() const {
    return _form ? row(_form->showSections, u"Teilbereich"_s, _form->sectionValue) : QVariantMap{};
}

QVariantMap TrainingSetupModel::topicRow() const {
    return _form ? row(_form->showTopics, u"Themen"_s, _form->topicValue) : QVariantMap{};
}

QVariantMap TrainingSetupModel::difficultyRow() const {
    return _form ? row(_form->showDifficulties, u"Schwierigkeit"_s, _form->difficultyValue) : QVariantMap{};
}

QVariantMap TrainingSetupModel::onlyNew() const {
    if (!_form)
        return {};
    return {{u"title"_s, u"Nur neue Fragen"_s},
            {u"subtitle"_s, _form->onlyNewSubtitle},
            {u"checked"_s, _form->config.onlyNew()},
            {u"enabled"_s, _form->onlyNewEnabled}};
}

QVariantMap TrainingSetupModel::size() const {
    if (!_form)
        return {};
    return {{u"label"_s, u"Rundengröße"_s},
            {u"text"_s, _form->sizeText},
            {u"announcement"_s, _form->sizeAnnouncement()},
            {u"minusEnabled"_s, _form->smaller.has_value()},
            {u"plusEnabled"_s, _form->larger.has_value()},
            {u"minusLabel"_s, u"Weniger Fragen"_s},
            {u"plusLabel"_s, u"Mehr Fragen"_s}};
}

// Each chip carries its index into filterEntries, which removeFilter uses. The announcement is the
// title alone when there is no subtitle; otherwise it is the title and subtitle joined by a space.
QVariantMap TrainingSetupModel::startBar() const {
    if (!_form)
        return {};
    QVariantList filters;
    for (qsizetype i = 0; i < _form->filterEntries.size(); ++i) {
        const QString &label = _form->filterEntries.at(i).label;
        filters << QVariantMap{{u"index"_s, int(i)}, {u"label"_s, label}, {u"removeText"_s, QString(label + u" entfernen"_s)}};
    }
    const QString subtitle = _form->startSubtitle.value_or(QString());
    return {{u"title"_s, _form->startTitle},
            {u"subtitle"_s, subtitle},
            {u"announcement"_s, subtitle.isEmpty() ? _form->startTitle : QString(_form->startTitle + u' ' + subtitle)},
            {u"prompt"_s, u"Nimm einen Filter heraus:"_s},
            {u"filters"_s, filters},
            {u"button"_s, u"Runde starten"_s}};
}

QVariantMap TrainingSetupModel::labels() {
    return {{u"title"_s, u"Freies Training"_s},
            {u"quickStarts"_s, u"Kurzwahl"_s},
            {u"ownRound"_s, u"Eigene Runde"_s},
            {u"intro"_s, TrainingForm::intro()},
            {u"close"_s, u"Schließen"_s},
            {u"accept"_s, u"Übernehmen"_s},
            {u"back"_s, u"Zurück"_s}};
}

// rebuild makes _form right after _setup, so _form is present whenever _setup is. Difficulty
// choices depend on the current configuration; section choices do not.
QVariantMap TrainingSetupModel::sheet(const QString &kind, const QStringList &selection) const {
    if (!_setup)
        return {};
    if (kind == kSections)
        return {{u"title"_s, u"Teilbereich"_s},
                {u"rows"_s, sheetRows(TrainingForm::sectionChoices(*_setup), selection, &keyName)}};
    return {{u"title"_s, u"Schwierigkeit"_s},
            {u"rows"_s,
             sheetRows(TrainingForm::difficultyChoices(*_setup, _form->config), selection, &difficultyValueName)}};
}

// An empty value is the "all" row and gives an empty selection. Sections are toggled against the
// total section count and returned in the setup's section order. A difficulty value that does not
// parse leaves the selection unchanged.
QStringList TrainingSetupModel::sheetToggled(const QString &kind, const QStringList &selection,
                                             const QString &value) const {
    if (value.isEmpty() || !_setup)
        return {};
    if (kind == kSections) {
        QSet<QString> set(selection.cbegin(), selection.cend());
        set = TrainingForm::toggled(set, value, _setup->sections().size());
        QStringList out;
        for (const Section *s : _setup->sections())
            if (set.contains(s->key()))
                out << s->key();
        return out;
    }
    const auto d = parseDifficulty(value);
    if (!d)
        return selection;
    return namesOf(TrainingForm::toggled(difficultiesOf(selection), *d, _setup->difficulties().size()));
}

// Section keys come out in the setup's order. Keys in the configuration that the setup does not
// know are left out.
QStringList TrainingSetupModel::sheetSelection(const QString &kind) const {
    if (!_form || !_setup)
        return {};
    if (kind != kSections)
        return namesOf(_form->config.difficulties());
    QStringList keys;
    for (const Section *s : _setup->sections())
        if (_form->config.sectionKeys().contains(s->key()))
            keys << s->key();
    return keys;
}

// Replaces only the one field through copyWith. setConfig then rebuilds, which sanitizes the
// result.
void TrainingSetupModel::applySheet(const QString &kind, const QStringList &selection) {
    if (!_form)
        return;
    if (kind == kSections)
        setConfig(_form->config.copyWith({.sectionKeys = QSet<QString>(selection.cbegin(), selection.cend())}));
    else
        setConfig(_form->config.copyWith({.difficulties = difficultiesOf(selection)}));
}

// The sections are copied, so the picker does not point into _setup, which the next rebuild
// replaces. JavaScript ownership lets the QML engine delete the picker once nothing refers to it,
// and no parent is set.
TopicPickerModel *TrainingSetupModel::makeTopicPicker() {
    if (!_setup)
        return nullptr;
    QList<Section> sections;
    for (const Section *s : _setup->sectionsOf(_form->config.sectionKeys()))
        sections << *s;
    auto *picker = new TopicPickerModel(sections, _form->config.topicIds());
    QQmlEngine::setObjectOwnership(picker, QQmlEngine::JavaScriptOwnership);
    return picker;
}

// Ids arrive in list order; duplicates collapse in the set.
void TrainingSetupModel::applyTopics(const QStringList &topicIds) {
    if (_form)
        setConfig(_form->config.copyWith({.topicIds = QSet<QString>(topicIds.cbegin(), topicIds.cend())}));
}

void TrainingSetupModel::setOnlyNew(bool value) {
    if (_form)
        setConfig(_form->config.copyWith({.onlyNew = value}));
}

// The form has already computed the next smaller size; when it has none, this does nothing.
void TrainingSetupModel::smaller() {
    if (_form && _form->smaller)
        setConfig(_form->config.copyWith({.questionCount = *_form->smaller}));
}

void TrainingSetupModel::larger() {
    if (_form && _form->larger)
        setConfig(_form->config.copyWith({.questionCount = *_form->larger}));
}

// Each filter entry holds the whole configuration without its own filter, so that configuration
// replaces the current one as is.
void TrainingSetupModel::removeFilter(int index) {
    if (_form && index >= 0 && index < _form->filterEntries.size())
        setConfig(_form->filterEntries.at(index).without);
}

// The start configuration, not the shown one, is encoded. canStart also refuses while the launcher
// is busy.
void TrainingSetupModel::start() {
    if (_form && canStart())
        _launcher->start(_form->startConfig().encode());
}

// The list is recomputed, so the index refers to what shortcuts() showed only if nothing has
// rebuilt in between.
void TrainingSetupModel::startShortcut(int index) {
    const QList<TrainingShortcut> list = currentShortcuts();
    if (busy() || index < 0 || index >= list.size())
        return;
    _launcher->start(list.at(index).config.encode());
}

void TrainingSetupModel::back() {
    if (_session)
        _session->router()->pop();
}

} // namespace lumora
