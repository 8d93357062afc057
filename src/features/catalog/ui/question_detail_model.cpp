/*
 * Backs one question's reference page: it resolves a question id against the current catalog of a
 * data source and derives every shown text from detailtexts, solutionLines and legalInfo. Setting
 * the session or source, and setting the question id, each end in resolve(), which refreshes the
 * catalog and question pointer, emits both change signals and starts a one-time note load. The
 * source's progress and clock signals are forwarded as progressChanged, so the learner-state
 * properties refresh without a new lookup. The personal note is edited locally, saved through a
 * single-shot timer, and flushed before the source or question changes and on destruction, so
 * waiting text reaches the source and question it was typed for.
 */
#include "features/catalog/ui/question_detail_model.h"

#include "features/catalog/application/catalog_round.h"
#include "features/catalog/ui/legal_info.h"
#include "features/catalog/ui/question_detail_texts.h"
#include "features/catalog/ui/session_catalog_source.h"
#include "features/catalog/ui/solution_lines.h"

#include <QDesktopServices>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// Links open through a replaceable function; by default QDesktopServices hands the URL to the
// system.
QuestionDetailModel::QuestionDetailModel(QObject *parent)
    : QObject(parent), _openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); }) {
    // Single-shot and restarted by each edit, so the save happens kNoteSaveDelayMs after the last
    // change rather than periodically.
    _noteTimer.setSingleShot(true);
    _noteTimer.setInterval(kNoteSaveDelayMs);
    connect(&_noteTimer, &QTimer::timeout, this, &QuestionDetailModel::saveNoteNow);
}

QuestionDetailModel::~QuestionDetailModel() {
    flushNote();
}

void QuestionDetailModel::setSession(QObject *session) {
    if (session == _session)
        return;
    _session = session;
    // The session is turned into its source through catalogSourceForSession, so setting a session
    // replaces any source set directly.
    setSource(catalogSourceForSession(session));
}

void QuestionDetailModel::setSource(CatalogDataSource *source) {
    if (source == _source)
        return;
    // Flushed before switching: afterwards saveNoteNow would write the old question's note through
    // the new source.
    flushNote();
    // Drops the previous source's connections so its signals no longer reach this model.
    for (const auto &c : std::as_const(_sourceConnections))
        disconnect(c);
    _sourceConnections.clear();
    _source = source;
    if (_source) {
        _sourceConnections << connect(_source, &CatalogDataSource::progressChanged, this,
                                      &QuestionDetailModel::progressChanged);
        // A change of the source's clock is reported as a progress change because statusLabel
        // depends on now().
        _sourceConnections << connect(_source, &CatalogDataSource::nowChanged, this,
                                      &QuestionDetailModel::progressChanged);
    }
    emit sourceChanged();
    resolve();
}

void QuestionDetailModel::setQuestionId(const QString &id) {
    if (id == _questionId)
        return;
    // A new question starts afresh: its own note, the solution hidden.
    flushNote();
    _questionId = id;
    // Clearing the flag lets the next resolve fetch the new question's stored note.
    _noteLoaded = false;
    if (!_note.isEmpty()) {
        _note.clear();
        emit noteTextChanged();
    }
    if (_solutionShown) {
        _solutionShown = false;
        emit solutionShownChanged();
    }
    resolve();
}

void QuestionDetailModel::resolve() {
    // The catalog is re-read on every resolve, so a source that now holds another catalog also
    // updates the question; an unknown or empty id leaves _question null and found false.
    _catalog = _source ? _source->catalog() : nullptr;
    _question = _catalog && !_questionId.isEmpty() ? _catalog->questionById(_questionId) : nullptr;
    emit questionChanged();
    emit progressChanged();
    loadNote();
}

void QuestionDetailModel::loadNote() {
    // At most one request per question id, since only setQuestionId clears _noteLoaded; without a
    // question or source the flag stays clear, so a later resolve can still load.
    if (_noteLoaded || !_question || !_source)
        return;
    _noteLoaded = true;
    // The reply may arrive after this model is destroyed or has moved to another question; the
    // guarded pointer and the captured id let the callback detect both.
    QPointer<QuestionDetailModel> self(this);
    const QString id = _questionId;
    _source->requestNote(id, [self, id](std::optional<QString> stored) {
        // A note the learner began meanwhile is not overwritten.
        if (!self || self->_questionId != id || !stored || !self->_note.isEmpty())
            return;
        self->_note = *stored;
        emit self->noteTextChanged();
    });
}

QuestionProgress QuestionDetailModel::currentProgress() const {
    // Without a source or question a default QuestionProgress is used, so the progress texts show
    // their empty state.
    return _source && _question ? _source->progressOf(_question->id) : QuestionProgress{};
}

QString QuestionDetailModel::title() const {
    return _question ? _question->id : u"Frage"_s;
}

QVariantList QuestionDetailModel::metaPills() const {
    QVariantList out;
    if (!_question)
        return out;
    // _catalog is non-null here because resolve only sets _question from it.
    for (const MetaPill &p : detailtexts::metaPills(*_catalog, *_question))
        out << QVariantMap{{u"label"_s, p.label}, {u"icon"_s, p.icon}, {u"tone"_s, p.tone}};
    return out;
}

QString QuestionDetailModel::readOnlyBanner() const {
    return _question ? detailtexts::readOnlyBanner(*_question) : QString();
}

QVariantMap QuestionDetailModel::caseStudy() const {
    if (!_question || !_question->caseStudy)
        return {};
    const CaseStudyRef &c = *_question->caseStudy;
    return {{u"title"_s, c.title}, {u"subtitle"_s, detailtexts::caseStudySubtitle(c)}, {u"text"_s, c.text}};
}

QString QuestionDetailModel::prompt() const {
    return _question ? _question->prompt : QString();
}

QVariantList QuestionDetailModel::options() const {
    QVariantList out;
    if (!_question || !detailtexts::showsOptions(*_question))
        return out;
    for (int i = 0; i < _question->answers.size(); ++i) {
        const Answer &a = _question->answers.at(i);
        out << QVariantMap{{u"label"_s, detailtexts::optionLabel(*_question, i)},
                           {u"text"_s, a.text},
                           {u"plain"_s, a.plainText()}};
    }
    return out;
}

QString QuestionDetailModel::optionsFooter() const {
    return _question ? detailtexts::optionsFooter(*_question) : QString();
}

QString QuestionDetailModel::inputLine() const {
    return _question ? detailtexts::inputLine(*_question) : QString();
}

bool QuestionDetailModel::playable() const {
    return _question && _question->playable;
}

QString QuestionDetailModel::sourceLine() const {
    return _question ? detailtexts::sourceLine(*_question) : QString();
}

QString QuestionDetailModel::solutionHeading() const {
    return _question ? solutionLines(*_question).heading : QString();
}

QStringList QuestionDetailModel::solutionEntries() const {
    return _question ? solutionLines(*_question).entries : QStringList();
}

QVariantMap QuestionDetailModel::legal() const {
    return _question ? legalInfo(*_catalog, *_question) : QVariantMap{};
}

bool QuestionDetailModel::canReport() { return kContentReportAvailable; }

bool QuestionDetailModel::favorite() const {
    return currentProgress().favorite;
}

QString QuestionDetailModel::favoriteTooltip() const {
    return favorite() ? u"Aus Favoriten entfernen"_s : u"Zu Favoriten hinzufügen"_s;
}

QString QuestionDetailModel::statusLabel() const {
    // Status is computed against the source's current time, hence the nowChanged connection.
    return _source ? learningStatusLabel(currentProgress().status(_source->now())) : QString();
}

QString QuestionDetailModel::progressLine() const {
    return detailtexts::progressLine(currentProgress());
}

QString QuestionDetailModel::lastOutcome() const {
    const auto outcome = currentProgress().lastOutcome;
    return outcome ? outcomeName(*outcome) : QString();
}

int QuestionDetailModel::lastOutcomeValue() const {
    const auto outcome = currentProgress().lastOutcome;
    return outcome ? int(*outcome) : -1;
}

QString QuestionDetailModel::lastOutcomeLine() const {
    return detailtexts::lastOutcomeLine(currentProgress());
}

QString QuestionDetailModel::solutionChangedNote() const {
    return detailtexts::solutionChangedNote(currentProgress());
}

QString QuestionDetailModel::noteCounter() const {
    return QString::number(_note.size()) + u" / "_s + QString::number(kNoteMaxLength);
}

QVariantMap QuestionDetailModel::labels() const {
    return {{u"notFoundTitle"_s, u"Frage nicht gefunden"_s},
            {u"notFoundText"_s, u"Diese Frage ist im aktuellen Katalog nicht enthalten."_s},
            {u"report"_s, u"Inhalt melden"_s},
            {u"showSolution"_s, u"Lösung und Erklärung anzeigen"_s},
            {u"practise"_s, u"Diese Frage üben"_s},
            {u"progressHeader"_s, u"Dein Lernstand"_s},
            {u"noteHeader"_s, u"Persönliche Notiz"_s},
            {u"noteSubtitle"_s, u"Nur auf diesem Gerät gespeichert"_s},
            {u"noteHint"_s, u"z. B. Merksatz, Fundstelle, Prüferhinweis …"_s}};
}

void QuestionDetailModel::toggleFavorite() {
    // Writes the inverse of the stored flag; nothing is emitted here, favorite refreshes only when
    // the source reports progressChanged.
    if (_source && _question)
        _source->setFavorite(_question->id, !favorite());
}

void QuestionDetailModel::showSolution() {
    if (_solutionShown)
        return;
    _solutionShown = true;
    emit solutionShownChanged();
}

void QuestionDetailModel::practise() {
    // The round config travels as encoded JSON text; a question that is not playable starts
    // nothing.
    if (_question && _question->playable)
        emit startRoundRequested(singleQuestionConfig(_question->id).encode());
}

void QuestionDetailModel::report() {
    if (_question && canReport())
        emit reportRequested(_question->id);
}

void QuestionDetailModel::setNoteText(const QString &text) {
    // Example: pasting 2050 characters keeps the first 2000.
    const QString limited = text.left(kNoteMaxLength);
    if (limited == _note) {
        if (limited.size() != text.size())
            emit noteTextChanged(); // the field shows more than is kept: set it back
        return;
    }
    _note = limited;
    emit noteTextChanged();
    // Without a question the text is held only locally and never marked for saving.
    if (!_question)
        return;
    _noteDirty = true;
    // Restarting the running timer postpones the save, so rapid typing produces a single save.
    _noteTimer.start();
}

void QuestionDetailModel::saveNoteNow() {
    // An explicit save cancels the pending timed call.
    _noteTimer.stop();
    if (!_noteDirty)
        return;
    _noteDirty = false;
    // A dirty note whose source or question is gone is dropped, the flag already cleared.
    if (_source && _question)
        _source->saveNote(_question->id, _note);
}

bool QuestionDetailModel::openSource() {
    const std::optional<QUrl> url = _question ? legalSourceUrl(*_question) : std::nullopt;
    // False both for an address that may not be opened and when the opener reports failure.
    return url && _openUrl(*url);
}

} // namespace lumora
