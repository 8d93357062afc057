/*
 * Connects the catalog tab's QML to a CatalogDataSource. It reads and rewrites the source's query
 * and passes the query, progress, clock and exam catalog to a BackgroundCatalogResults. Finished
 * hits from the results are published into a HitListModel. The source comes either from setSession
 * through catalogSourceForSession or directly from setSource; each switch drops the old
 * connections and reseeds the results. QML edits build a new CatalogQuery and hand it to the query
 * controller, whose changed signal returns through onQueryChanged, while the topic tree is rebuilt
 * as QVariant maps when the source, exam, progress or clock changes.
 */
#include "features/catalog/ui/catalog_screen_model.h"

#include "features/catalog/application/catalog_query_controller.h"
#include "features/catalog/application/catalog_round.h"
#include "features/catalog/ui/catalog_filters.h"
#include "features/catalog/ui/catalog_screen_texts.h"
#include "features/catalog/ui/session_catalog_source.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

CatalogScreenModel::CatalogScreenModel(QObject *parent)
    : QObject(parent), _results(new BackgroundCatalogResults(this)), _hitModel(new HitListModel(this)) {
    // Hits arrive later from the background computation; this connection is the only way they
    // reach the hit list.
    connect(_results, &BackgroundCatalogResults::hitsChanged, this, &CatalogScreenModel::publishHits);
}

void CatalogScreenModel::setSession(QObject *session) {
    if (session == _session)
        return;
    _session = session;
    // The source follows the session, and setSource applies its own change check.
    setSource(catalogSourceForSession(session));
}

void CatalogScreenModel::setSource(CatalogDataSource *source) {
    if (source == _source)
        return;
    // The old connections must go first, or the previous source's signals would keep reaching this
    // model and would then read the new _source.
    for (const auto &c : std::as_const(_sourceConnections))
        disconnect(c);
    _sourceConnections.clear();
    _source = source;
    if (_source) {
        _sourceConnections << connect(_source->query(), &CatalogQueryController::changed, this,
                                      &CatalogScreenModel::onQueryChanged);
        _sourceConnections << connect(_source, &CatalogDataSource::examChanged, this, &CatalogScreenModel::onExamChanged);
        // Progress and clock changes refresh the results and the mastered counts in the topic
        // tree; the hit list follows through hitsChanged.
        _sourceConnections << connect(_source, &CatalogDataSource::progressChanged, this, [this] {
            _results->setProgress(_source->progress());
            rebuildTopicTree();
        });
        _sourceConnections << connect(_source, &CatalogDataSource::nowChanged, this, [this] {
            _results->setNow(_source->now());
            rebuildTopicTree();
        });
        // Seeds the results with the new source's current state, which none of the connected
        // signals would deliver.
        _results->setProgress(_source->progress());
        _results->setNow(_source->now());
        _results->setQuery(_source->query()->state());
        _results->setCatalog(_source->examCatalog());
    } else {
        // Without a source the results get no catalog, and query() falls back to an empty query.
        _results->setCatalog(nullptr);
    }
    // All dependent properties are announced together, since source, exam and query may all
    // differ.
    rebuildTopicTree();
    _hitModel->setSelectedId(selectedId());
    emit sourceChanged();
    emit examChanged();
    emit queryChanged();
}

void CatalogScreenModel::setWide(bool wide) {
    if (wide == _wide)
        return;
    _wide = wide;
    emit wideChanged();
}

bool CatalogScreenModel::hasSubject() const {
    return _source && !_source->examAreaId().isEmpty();
}

QString CatalogScreenModel::subjectLabel() const {
    if (!hasSubject())
        return {};
    // The area is looked up in the whole catalog, not in the exam catalog; an unknown id gives an
    // empty label.
    const Area *area = _source->catalog()->areaById(_source->examAreaId());
    return area ? area->label : QString();
}

const CatalogQuery &CatalogScreenModel::query() const {
    // The static gives a lasting reference to return when there is no source; being empty, it
    // leaves listMode to _showAll alone.
    static const CatalogQuery empty;
    return _source ? _source->query()->state() : empty;
}

QString CatalogScreenModel::searchText() const {
    return query().text();
}

// The list opens as soon as the query is not empty, or after "Alle Fragen".
bool CatalogScreenModel::listMode() const {
    return !query().isEmpty() || _showAll;
}

// The way back to the overview is offered only when _showAll alone keeps the list open.
bool CatalogScreenModel::showTopicOverviewAction() const {
    return listMode() && query().isEmpty();
}

bool CatalogScreenModel::favoritesOnly() const {
    return query().favoritesOnly();
}

QVariantList CatalogScreenModel::filterChips() const {
    QVariantList out;
    for (CatalogFilter f : allCatalogFilters) {
        const int chosen = chosenFilterCount(f, query());
        out << QVariantMap{{u"key"_s, catalogFilterKey(f)},
                           {u"label"_s, catalogtexts::filterChip(catalogFilterName(f), chosen)},
                           {u"selected"_s, chosen > 0}};
    }
    return out;
}

// Active filters offer a reset, and a fully empty query offers "all"; a query that is not empty
// but has no filters offers nothing.
QString CatalogScreenModel::filterBarAction() const {
    if (query().hasFilters())
        return u"reset"_s;
    return query().isEmpty() ? u"all"_s : QString();
}

QString CatalogScreenModel::selectedId() const {
    return query().selectedId().value_or(QString());
}

QString CatalogScreenModel::countText() const {
    return catalogtexts::questionCount(hitCount());
}

QString CatalogScreenModel::roundButtonText() const {
    // Counts only playable hits, so a list of questions that are only for reading gets an empty
    // button text.
    return catalogtexts::roundButton(playableHitCount(_results->hits()));
}

QVariantMap CatalogScreenModel::labels() const {
    return {{u"title"_s, u"Fragenkatalog"_s},
            {u"topicOverview"_s, u"Themenübersicht"_s},
            {u"searchHint"_s, u"Suche nach Begriff, § oder Fragen-ID"_s},
            {u"clearSearch"_s, u"Suche leeren"_s},
            {u"favorites"_s, u"Favoriten"_s},
            {u"resetFilters"_s, u"Filter zurücksetzen"_s},
            {u"allQuestions"_s, u"Alle Fragen"_s},
            {u"noHitsTitle"_s, u"Keine Treffer"_s},
            {u"noHitsText"_s, u"Versuche einen anderen Suchbegriff oder setze die Filter zurück."_s},
            {u"resetAll"_s, u"Suche und Filter zurücksetzen"_s},
            {u"sheetNone"_s, u"Keine"_s},
            {u"sheetApply"_s, u"Übernehmen"_s},
            {u"chooseTitle"_s, u"Frage auswählen"_s},
            {u"chooseText"_s, u"Wähle links eine Frage, um Details, Lösung und Erklärung zu sehen."_s}};
}

// The controller's update takes a function from the old state to the new one; this one ignores the
// old state and returns next, which the caller built from query().
void CatalogScreenModel::updateQuery(const CatalogQuery &next) {
    if (_source)
        _source->query()->update([&next](const CatalogQuery &) { return next; });
}

void CatalogScreenModel::setSearchText(const QString &text) {
    updateQuery(query().copyWith({.text = text}));
}

void CatalogScreenModel::clearSearch() {
    setSearchText(QString());
}

void CatalogScreenModel::setFavoritesOnly(bool on) {
    updateQuery(query().copyWith({.favoritesOnly = on}));
}

// Returns an empty map for an unknown key or when there is no source; options come from the exam
// catalog, so only the chosen subject's sections and topics appear.
QVariantMap CatalogScreenModel::filterSheet(const QString &filterKey) const {
    const auto filter = parseCatalogFilterKey(filterKey);
    if (!filter || !_source)
        return {};
    const QList<FilterOption> options = catalogFilterOptions(*filter, *_source->examCatalog(), query());
    const QStringList chosen = chosenFilterValues(*filter, query());
    QVariantList rows;
    for (const FilterOption &o : options)
        rows << QVariantMap{{u"value"_s, o.value}, {u"label"_s, o.label}, {u"checked"_s, chosen.contains(o.value)}};
    // The chip text with its count goes through sheetTitle, which cuts the count off again, so the
    // title shows the filter's name.
    const QString chip = catalogtexts::filterChip(catalogFilterName(*filter), int(chosen.size()));
    return {{u"title"_s, catalogtexts::sheetTitle(chip)},
            {u"fraction"_s, catalogtexts::sheetInitialFraction(int(options.size()))},
            {u"options"_s, rows}};
}

void CatalogScreenModel::applyFilter(const QString &filterKey, const QStringList &values) {
    if (const auto filter = parseCatalogFilterKey(filterKey))
        updateQuery(withFilterValues(*filter, query(), values));
}

void CatalogScreenModel::resetFilters() {
    if (_source)
        _source->query()->reset();
}

// _showAll belongs to this model, yet it changes listMode, so it reuses queryChanged.
void CatalogScreenModel::showAllQuestions() {
    if (_showAll)
        return;
    _showAll = true;
    emit queryChanged();
}

void CatalogScreenModel::showTopicOverview() {
    if (!_showAll)
        return;
    _showAll = false;
    emit queryChanged();
}

void CatalogScreenModel::resetSearchAndFilters() {
    updateQuery(CatalogQuery{});
}

// Replaces any topic choice with this single topic.
void CatalogScreenModel::openTopic(const QString &topicId) {
    updateQuery(query().copyWith({.topicIds = QSet<QString>{topicId}}));
}

// In the wide layout the selection becomes part of the query and reaches the hit list through
// onQueryChanged; a narrow window navigates to the question's own page.
void CatalogScreenModel::openHit(const QString &questionId) {
    if (_wide)
        updateQuery(query().copyWith({.selectedId = questionId}));
    else
        emit navigateRequested(u"/katalog/frage/"_s + questionId);
}

// Emits nothing when catalogRoundConfig returns no config.
void CatalogScreenModel::startRound() {
    // The published hits belong to the published query: both come from one computation.
    if (const auto config = catalogRoundConfig(_results->hits(), _results->query().favoritesOnly()))
        emit startRoundRequested(config->encode());
}

bool CatalogScreenModel::isSectionExpanded(const QString &sectionKey) const {
    // Sections that were never set count as collapsed.
    return _expanded.value(sectionKey, false);
}

void CatalogScreenModel::setSectionExpanded(const QString &sectionKey, bool expanded) {
    if (isSectionExpanded(sectionKey) == expanded)
        return;
    _expanded.insert(sectionKey, expanded);
    // QML cannot observe single entries of _expanded, so bindings read expansionRevision and then
    // call isSectionExpanded again.
    ++_expansionRevision;
    emit expansionChanged();
}

// The selection moves in the list at once, while the hits follow later through publishHits.
void CatalogScreenModel::onQueryChanged() {
    _results->setQuery(query());
    _hitModel->setSelectedId(selectedId());
    emit queryChanged();
}

void CatalogScreenModel::onExamChanged() {
    _results->setCatalog(_source->examCatalog());
    rebuildTopicTree();
    emit examChanged();
}

void CatalogScreenModel::publishHits() {
    // Catalog and hits are taken from the results together, so the list shows hits against the
    // catalog they were computed from.
    _hitModel->setHits(_results->catalog(), _results->hits());
    emit hitsChanged();
}

void CatalogScreenModel::rebuildTopicTree() {
    QVariantList tree;
    if (_source) {
        const std::shared_ptr<const Catalog> catalog = _source->examCatalog();
        const Instant now = _source->now();
        QHash<QString, int> mastered;
        // Counts mastered questions per topic id at the current instant; a question without
        // progress gets a default QuestionProgress from progressOf.
        for (const Question &q : catalog->questions()) {
            if (_source->progressOf(q.id).status(now) == LearningStatus::mastered)
                ++mastered[q.topicId];
        }
        for (const Area &area : catalog->areas()) {
            QVariantList sections;
            for (const Section &s : area.sections) {
                QVariantList topics;
                for (const Topic &t : s.topics) {
                    topics << QVariantMap{{u"id"_s, t.id},
                                          {u"label"_s, t.label},
                                          {u"line"_s, catalogtexts::topicLine(t, mastered.value(t.id))}};
                }
                sections << QVariantMap{{u"key"_s, s.key()},
                                        {u"title"_s, catalogtexts::sectionTitle(s)},
                                        {u"subtitle"_s, catalogtexts::sectionSubtitle(s)},
                                        {u"topics"_s, topics}};
            }
            tree << QVariantMap{{u"heading"_s, catalogtexts::areaHeading(area)}, {u"sections"_s, sections}};
        }
    }
    // An equal tree emits nothing, so a clock tick that changes no count does not rebuild the QML
    // overview.
    if (tree == _topicTree)
        return;
    _topicTree = std::move(tree);
    emit topicTreeChanged();
}

} // namespace lumora
