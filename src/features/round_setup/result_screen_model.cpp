/*
 * Backs the round's result page. It finds the quiz controller for the given session id and turns
 * that controller's summary into texts, rows and per-mode cards for QML. It plays a one-time
 * celebration and starts follow-up rounds or navigation. Setting `session` or `sessionId` re-runs
 * `attach`, which rewires signals and refreshes everything. Every controller change emits
 * `changed`. The celebration waits until both `componentComplete` has run and a summary exists, in
 * whichever order they arrive.
 */
#include "result_screen_model.h"

#include "answer_views.h"
#include "app/session/app_session.h"
#include "character_stage_controller.h"
#include "features/catalog/ui/legal_info.h"
#include "features/catalog/ui/solution_lines.h"
#include "features/quiz/application/quiz_controller.h"
#include "features/quiz/application/result_texts.h"
#include "result_view.h"
#include "round_launcher.h"
#include "round_services.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Maps a row tone to the string QML switches on. `normal` and any unlisted tone fall back to
// "normal".
QString toneName(ResultView::Tone tone) {
    switch (tone) {
    case ResultView::Tone::partial: return u"partial"_s;
    case ResultView::Tone::wrong: return u"wrong"_s;
    case ResultView::Tone::correct: return u"correct"_s;
    case ResultView::Tone::coin: return u"coin"_s;
    case ResultView::Tone::normal: break;
    }
    return u"normal"_s;
}

// Each row becomes a map with label, value and tone name, the shape QML's repeaters read.
QVariantList rowList(const QList<ResultView::Row> &rows) {
    QVariantList out;
    for (const ResultView::Row &row : rows)
        out << QVariantMap{{u"label"_s, row.label}, {u"value"_s, row.value}, {u"tone"_s, toneName(row.tone)}};
    return out;
}

} // namespace

// The launcher is created with this model as parent, so it lives exactly as long as the page
// model.
ResultScreenModel::ResultScreenModel(QObject *parent) : QObject(parent), _launcher(new RoundLauncher(this)) {}

ResultScreenModel::~ResultScreenModel() = default;

void ResultScreenModel::componentComplete() {
    // Marks completion before re-checking state, so a summary that arrived before completion still
    // triggers the celebration now.
    _complete = true;
    onStateChanged();
}

QObject *ResultScreenModel::sessionObject() const { return _session.data(); }

void ResultScreenModel::setSessionObject(QObject *object) {
    // Any object that is not an `AppSession` casts to null and is treated like clearing the
    // session.
    auto *session = qobject_cast<AppSession *>(object);
    if (session == _session)
        return;
    _session = session;
    // The session's sound player is wrapped per session; without a session there is none, and
    // `sounds` falls back.
    _sessionSounds = session ? std::make_unique<SessionResultSounds>(session->sound()) : nullptr;
    _launcher->setSessionObject(session);
    attach();
}

void ResultScreenModel::setSessionId(const QString &id) {
    if (id == _sessionId)
        return;
    _sessionId = id;
    attach();
}

void ResultScreenModel::setStage(CharacterStageController *stage) {
    if (stage == _stage)
        return;
    _stage = stage;
    emit stageChanged();
}

void ResultScreenModel::attach() {
    // Detaches from the previous controller first, so a replaced round can no longer fire
    // `onStateChanged` here.
    if (_controller)
        disconnect(_controller, nullptr, this, nullptr);
    _controller = nullptr;
    if (_session && !_sessionId.isEmpty()) {
        // `UniqueConnection` on the session's signals below keeps repeated `attach` calls from
        // stacking duplicate `changed` emissions.
        _controller = RoundServices::of(_session)->controller(_sessionId);
        connect(_controller, &QuizController::stateChanged, this, &ResultScreenModel::onStateChanged);
        connect(_session->settings(), &SettingsController::settingsChanged, this, &ResultScreenModel::changed,
                Qt::UniqueConnection);
        // Reduced motion also follows the desktop's request, which is no setting.
        connect(_session.data(), &AppSession::reducedMotionChanged, this, &ResultScreenModel::changed,
                Qt::UniqueConnection);
        // The worn avatar arrives with the outfit's first delivery, often after the page.
        connect(_session->outfit(), &OutfitController::outfitChanged, this, &ResultScreenModel::changed,
                Qt::UniqueConnection);
    }
    emit sessionChanged();
    // Refreshes at once rather than waiting for the controller's next signal, which also covers
    // the first attach.
    onStateChanged();
}

void ResultScreenModel::onStateChanged() {
    // Every controller change refreshes all properties; celebrating additionally needs completion
    // and a finished summary.
    emit changed();
    if (_complete && !_celebrated)
        if (const SessionSummary *s = summary())
            celebrate(*s);
}

// Fallback order: `_sounds` first, then the session's player, then `_silent`, so a caller always
// gets something to play on.
ResultSounds &ResultScreenModel::sounds() {
    if (_sounds)
        return *_sounds;
    if (_sessionSounds)
        return *_sessionSounds;
    return _silent;
}

void ResultScreenModel::celebrate(const SessionSummary &s) {
    if (_celebrated)
        return;
    // Set before scheduling anything, so a later state change cannot schedule the effects a second
    // time.
    _celebrated = true;
    const ResultView::Celebration plan = ResultView::celebration(s, reducedMotion());
    // The stage starts after the page's first frame; a page closed meanwhile takes the timers with it.
    if (plan.confetti)
        QTimer::singleShot(0, this, [this] {
            // The stage is checked when the timer fires rather than when it is scheduled, since it
            // may have been unset meanwhile.
            if (_stage)
                _stage->celebrate();
        });
    if (plan.coinBurst)
        QTimer::singleShot(ResultView::kCoinBurstDelayMs, this, [this, coins = *plan.coinBurst] {
            if (_stage)
                _stage->coinBurst(coins);
        });
    if (plan.stampSound)
        QTimer::singleShot(ResultView::kStampSoundDelayMs, this, [this] { sounds().play(Sfx::Stamp); });
    if (plan.unlockSound)
        QTimer::singleShot(ResultView::kUnlockSoundDelayMs, this, [this] { sounds().play(Sfx::Unlock); });
}

// Non-null only once the controller has a state holding a summary. The pointer refers into that
// state, not a copy.
const SessionSummary *ResultScreenModel::summary() const {
    if (!_controller || !_controller->state() || !_controller->state()->summary)
        return nullptr;
    return &*_controller->state()->summary;
}

QString ResultScreenModel::status() const {
    // No controller yet reads as loading, so the page shows a spinner rather than an error before
    // `attach` succeeds.
    if (!_controller || _controller->status() == QuizController::Status::Loading)
        return u"loading"_s;
    if (_controller->status() == QuizController::Status::Failed)
        return u"error"_s;
    // A loaded round without a summary is still running, which the page shows as pending.
    return summary() ? u"result"_s : u"pending"_s;
}

QString ResultScreenModel::errorText() const { return _controller ? _controller->loadError() : QString(); }

QString ResultScreenModel::title() const {
    if (!_controller || !_controller->state())
        return u"Auswertung"_s;
    return ResultTexts::title(_controller->state()->mode());
}

QString ResultScreenModel::avatarId() const { return _session ? _session->outfit()->avatarId() : QString(); }

int ResultScreenModel::mood() const {
    const SessionSummary *s = summary();
    // Sent as an int for QML; without a summary the character stays idle.
    return int(s ? ResultView::mood(*s) : CharacterMood::idle);
}

QString ResultScreenModel::stageLabel() const { return stageSemanticLabel(CharacterMood(mood())); }

bool ResultScreenModel::reducedMotion() const { return _session && _session->reducedMotion(); }

QString ResultScreenModel::verdict() const {
    const SessionSummary *s = summary();
    return s ? ResultTexts::verdict(s->correct, s->total) : QString();
}

QString ResultScreenModel::scoreLine() const {
    const SessionSummary *s = summary();
    return s ? ResultTexts::scoreLine(s->correct, s->total, s->timedOut) : QString();
}

QVariantList ResultScreenModel::stripCells() const {
    QVariantList out;
    if (const SessionSummary *s = summary())
        for (const ResultView::Cell &cell : ResultView::stripCells(*s))
            out << QVariantMap{{u"figure"_s, cell.figure},
                               {u"suffix"_s, cell.suffix},
                               {u"caption"_s, cell.caption},
                               {u"spoken"_s, cell.spoken},
                               {u"coin"_s, cell.coin}};
    return out;
}

QVariantList ResultScreenModel::stripRows() const {
    const SessionSummary *s = summary();
    return s ? rowList(ResultView::stripRows(*s)) : QVariantList{};
}

QVariantList ResultScreenModel::rows() const {
    const SessionSummary *s = summary();
    return s ? rowList(ResultView::detailRows(*s)) : QVariantList{};
}

// Picks which mode card the page shows. An akte round without a stage, and every mode other than
// exam and duel, show none.
QString ResultScreenModel::block() const {
    const SessionSummary *s = summary();
    if (!s)
        return {};
    switch (_controller->state()->mode()) {
    case QuizMode::exam: return u"exam"_s;
    case QuizMode::duel: return u"duel"_s;
    case QuizMode::akte: return s->akteStage ? u"akte"_s : QString();
    default: return {};
    }
}

QVariantMap ResultScreenModel::exam() const {
    const SessionSummary *s = summary();
    if (!s || !_session)
        return {};
    // Progress is the percentage as a fraction, so a result of 75 percent gives 0.75. The verdict
    // text also needs the session's target percent, hence the session check.
    const int percent = ResultTexts::percentage(s->correct, s->total);
    return {{u"title"_s, u"Lernbewertung"_s},
            {u"progress"_s, percent / 100.0},
            {u"text"_s, ResultTexts::examEvaluation(percent, _session->settings()->examTargetPercent())},
            {u"note"_s, ResultTexts::examTargetNote()}};
}

QVariantMap ResultScreenModel::duel() const {
    const SessionSummary *s = summary();
    if (!s)
        return {};
    return {{u"newRecord"_s, s->newRecord},
            {u"icon"_s, s->newRecord ? u"emoji_events"_s : u"bolt"_s},
            {u"text"_s, ResultTexts::duel(*s)}};
}

QVariantMap ResultScreenModel::akte() const {
    const SessionSummary *s = summary();
    if (!s || !s->akteStage)
        return {};
    return {{u"stampLabel"_s, ResultTexts::akteStampLabel(s->akteCompletedNow)},
            {u"faded"_s, !s->akteStagePassed},
            {u"animate"_s, s->akteStampedNow},
            {u"text"_s, ResultTexts::akte(*s)}};
}

QVariantList ResultScreenModel::certificates() const {
    QVariantList out;
    if (const SessionSummary *s = summary())
        for (const AchievementDef *def : ResultView::certificates(*s))
            out << QVariantMap{{u"id"_s, def->id},
                               {u"kicker"_s, u"NEUE URKUNDE"_s},
                               {u"title"_s, def->title},
                               {u"description"_s, def->description},
                               {u"button"_s, u"Urkunde ansehen"_s},
                               {u"accessible"_s, ResultView::certificateAccessible(def->title)}};
    return out;
}

QString ResultScreenModel::repeatLabel() const {
    if (!summary())
        return {};
    const QuizViewState &state = *_controller->state();
    // Returns an empty string when there is nothing to repeat. `repeatMistakes` rebuilds the same
    // list when the button is pressed.
    const QStringList ids = ResultView::repeatList(state.session.items, state.attempts);
    return ids.isEmpty() ? QString() : ResultTexts::repeatButton(int(ids.size()));
}

bool ResultScreenModel::offersSameAgain() const {
    return summary() && ResultView::offersSameAgain(_controller->state()->mode());
}

bool ResultScreenModel::offersAkte() const {
    return summary() && ResultView::offersAkte(_controller->state()->session.config);
}

QVariantList ResultScreenModel::reviewItems() const {
    QVariantList out;
    if (!summary() || !_session)
        return out;
    const QuizViewState &state = *_controller->state();
    const Catalog &catalog = *_session->boot().catalog;
    // Needs the session for the catalog, which resolves each item to its question, solution and
    // legal info.
    for (const ResultView::ReviewItem &item : ResultView::reviewItems(state.session.items, state.attempts, catalog)) {
        const Question &q = *item.question;
        const SolutionLines solution = solutionLines(q);
        out << QVariantMap{{u"questionId"_s, q.id},
                           {u"prompt"_s, q.prompt},
                           {u"outcome"_s, int(item.outcome)},
                           {u"answerLine"_s, QString(u"Deine Antwort: "_s + describeResponse(q, item.response))},
                           {u"solution"_s, QVariantMap{{u"heading"_s, solution.heading},
                                                       {u"entries"_s, solution.entries}}},
                           {u"legal"_s, legalInfo(catalog, q)}};
    }
    return out;
}

// Static, matching the CONSTANT texts the page reads once.
QVariantMap ResultScreenModel::labels() {
    return {{u"close"_s, u"Schließen"_s},
            {u"pendingTitle"_s, u"Noch nicht abgeschlossen"_s},
            {u"pendingMessage"_s, u"Diese Runde läuft noch."_s},
            {u"sameAgain"_s, u"Neue Runde mit gleichen Einstellungen"_s},
            {u"toAkte"_s, u"Zum Akt"_s},
            {u"done"_s, u"Fertig"_s},
            {u"reviewTitle"_s, u"Alle Fragen im Rückblick"_s},
            {u"reviewSubtitle"_s, u"Antippen zeigt Lösung und Begründung."_s},
            {u"stampScaleMs"_s, ResultView::kStampScaleMs},
            {u"stampStartScale"_s, 2.2}};
}

bool ResultScreenModel::stripStacked(double textScale) { return ResultView::stripStacked(textScale); }

void ResultScreenModel::repeatMistakes() {
    if (!summary())
        return;
    const QuizViewState &state = *_controller->state();
    const QStringList ids = ResultView::repeatList(state.session.items, state.attempts);
    // An empty list starts nothing. Otherwise a fresh config built from those ids goes through the
    // launcher in encoded form.
    if (!ids.isEmpty())
        _launcher->start(ResultView::repeatConfig(ids).encode());
}

void ResultScreenModel::sameAgain() {
    if (offersSameAgain())
        _launcher->start(_controller->state()->session.config.encode());
}

void ResultScreenModel::openAkte() {
    // Runs only when `offersAkte` allows it, and goes to that akte's page under the play route.
    if (offersAkte())
        _session->router()->go(u"/spielen/akten/"_s + *_controller->state()->session.config.akteId());
}

void ResultScreenModel::done() {
    if (_session)
        _session->router()->go(u"/start"_s);
}

void ResultScreenModel::openCertificate(const QString &achievementId) {
    // Needs the certificate to be showable, a session and a known achievement id. The request
    // carries the session clock's current time.
    if (canShowCertificate() && _session && achievementById(achievementId))
        emit certificateRequested(achievementId, _session->clock().now().toDateTime());
}

void ResultScreenModel::openSource(const QString &questionId) {
    if (!_session)
        return;
    // An unknown question id, or a question without a source URL, opens nothing.
    const Question *q = _session->boot().catalog->questionById(questionId);
    if (const std::optional<QUrl> url = q ? legalSourceUrl(*q) : std::nullopt)
        QDesktopServices::openUrl(*url);
}

} // namespace lumora
