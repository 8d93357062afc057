// The texts and flags of the round page's parts, built from the controller's state.
#include "quiz_screen_model.h"

#include "answer_views.h"
#include "app/session/app_session.h"
#include "features/catalog/ui/legal_info.h"
#include "features/catalog/ui/question_detail_texts.h"
#include "features/catalog/ui/solution_lines.h"
#include "features/quiz/application/round_texts.h"
#include "features/quiz/domain/grader.h"
#include "round_views.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes ARGB as eight hex digits, zero-padded at the front: 0xFF00A0 becomes "#00ff00a0", the
// #AARRGGBB form.
QString colorText(quint32 argb) { return u"#"_s + QString::number(argb, 16).rightJustified(8, u'0'); }

} // namespace

// Null without a controller or session, or whenever the status is not Round; all per-question
// parts below return empty in that case.
const Question *QuizScreenModel::currentQuestion() const {
    if (!_controller || !_session || _controller->status() != QuizController::Status::Round)
        return nullptr;
    return _session->boot().catalog->questionById(_controller->questionId());
}

bool QuizScreenModel::isPhase(QuizController::Phase phase) const {
    return _controller && _controller->phase() == phase;
}

bool QuizScreenModel::exam() const { return _controller && _controller->modeName() == quizModeName(QuizMode::exam); }

// Entries need both the Answering phase and the controller's `unlocked()`.
bool QuizScreenModel::answerEnabled() const {
    return _controller && isPhase(QuizController::Phase::Answering) && _controller->unlocked();
}

// In an exam the Feedback phase still shows no marks or panel.
bool QuizScreenModel::showFeedback() const { return isPhase(QuizController::Phase::Feedback) && !exam(); }

// True only while no question has been answered: 0 answered discards, 1 or more does not.
bool QuizScreenModel::exitDiscards() const { return _controller && _controller->answeredCount() == 0; }

// `exam()` returns false without a controller, so `_controller` is only dereferenced when it is
// set.
bool QuizScreenModel::showTimeBand() const { return exam() && _controller->timed(); }

QString QuizScreenModel::timeBand() const {
    return showTimeBand() ? RoundTexts::timeBand(_controller->remainingMs()) : QString();
}

QString QuizScreenModel::timeBandSpoken() const {
    return showTimeBand() ? RoundTexts::timeBandSpoken(_controller->remainingMs()) : QString();
}

QString QuizScreenModel::catalogBanner() const { return RoundTexts::catalogChangedBanner(); }

QString QuizScreenModel::titleText() const { return _controller ? _controller->title().toUpper() : QString(); }

// Spacing is computed from the title as stored, while `titleText` shows it in upper case.
double QuizScreenModel::titleSpacing() const {
    return RoundViews::titleLetterSpacing(_controller ? _controller->title() : QString());
}

// The index is zero-based: index 2 of 10 items reads "3/10".
QString QuizScreenModel::progressText() const {
    if (!_controller)
        return {};
    return QString::number(_controller->index() + 1) + u'/' + QString::number(_controller->itemCount());
}

QString QuizScreenModel::progressSpoken() const {
    if (!_controller)
        return {};
    return RoundTexts::progressSpoken(_controller->index(), _controller->itemCount(), _controller->answeredCount());
}

// Progress counts answered questions, not the current position: 4 answered of 10 gives 0.4. With
// zero items it returns 0 instead of dividing.
double QuizScreenModel::progressValue() const {
    if (!_controller || _controller->itemCount() == 0)
        return 0;
    return double(_controller->answeredCount()) / _controller->itemCount();
}

QVariantMap QuizScreenModel::question() const {
    const Question *q = currentQuestion();
    if (!q)
        return {};
    const Catalog &catalog = *_session->boot().catalog;
    const int number = _controller->index() + 1;
    const QStringList kicker = RoundViews::kickerItems(catalog, *q);
    const RoundViews::PromptStyle style = RoundViews::promptStyle(q->prompt);
    const bool answering = isPhase(QuizController::Phase::Answering);
    // Hint and solution links are offered only while answering, and never in an exam or a duel.
    const bool helpLinks = answering && !exam() && _controller->modeName() != quizModeName(QuizMode::duel);
    const bool showHint = answering && _controller->hintUsed();
    // A question without a citation falls back to the standard no-citation text; the hint is shown
    // only after it has been used.
    const QString hint = q->citation.value_or(RoundTexts::noCitation());
    QVariantMap out{
        {u"id"_s, q->id},
        {u"number"_s, number},
        {u"type"_s, questionTypeName(q->type)},
        {u"isChoice"_s, isChoiceType(q->type)},
        {u"isTyped"_s, isTypedType(q->type)},
        {u"isOrdering"_s, q->type == QuestionType::ordering},
        {u"kicker"_s, RoundViews::kickerText(kicker)},
        {u"kickerSpoken"_s, RoundViews::kickerSpoken(number, kicker)},
        {u"prompt"_s, q->prompt},
        {u"promptStyle"_s, style.style},
        {u"promptLineHeight"_s, style.lineHeight},
        {u"instruction"_s, questionTypeInstruction(q->type)},
        {u"showHint"_s, showHint},
        {u"hint"_s, showHint ? hint : QString()},
        {u"hintSpoken"_s, showHint ? QString(u"Hinweis: "_s + hint) : QString()},
        {u"showHelpLinks"_s, helpLinks},
        {u"showHintLink"_s, helpLinks && q->citation.has_value() && !_controller->hintUsed()},
        {u"showCatalogBanner"_s, _controller->showCatalogBanner()},
        {u"hasCaseStudy"_s, q->caseStudy.has_value()},
    };
    // The nested case-study map is added only when the question has one; otherwise only
    // `hasCaseStudy` false tells QML.
    if (q->caseStudy) {
        out.insert(u"caseStudy"_s, QVariantMap{{u"title"_s, q->caseStudy->title},
                                               {u"subtitle"_s, detailtexts::caseStudySubtitle(*q->caseStudy)},
                                               {u"text"_s, q->caseStudy->text}});
    }
    return out;
}

QVariantList QuizScreenModel::cards() const {
    const Question *q = currentQuestion();
    if (!q || !isChoiceType(q->type))
        return {};
    const QStringList draft = _controller->draftIds();
    // The draft ids become a set so each card can check its selection quickly.
    const QSet<QString> chosen(draft.cbegin(), draft.cend());
    QVariantList out;
    for (const AnswerCard &card :
         answerCards(*q, _controller->answerOrder(), chosen, _controller->draftNone(), showFeedback())) {
        out << QVariantMap{{u"id"_s, card.id},
                           {u"letter"_s, card.letter},
                           {u"text"_s, card.text},
                           {u"selected"_s, card.selected},
                           {u"multiple"_s, card.multiple},
                           {u"noneOption"_s, card.noneOption},
                           {u"mark"_s, answerMarkName(card.mark)},
                           {u"caption"_s, card.caption},
                           {u"accessibleName"_s, card.accessibleName}};
    }
    return out;
}

QVariantList QuizScreenModel::orderingRows() const {
    const Question *q = currentQuestion();
    if (!q || q->type != QuestionType::ordering)
        return {};
    QVariantList out;
    // Move arrows follow `answerEnabled()`, so rows are fixed during feedback and while locked.
    for (const OrderingRow &row : lumora::orderingRows(*q, _controller->draftOrder(), showFeedback(), answerEnabled())) {
        out << QVariantMap{{u"id"_s, row.id},
                           {u"position"_s, row.position},
                           {u"text"_s, row.text},
                           {u"atCorrectPosition"_s, row.atCorrectPosition},
                           {u"canMoveUp"_s, row.canMoveUp},
                           {u"canMoveDown"_s, row.canMoveDown},
                           {u"accessibleName"_s, row.accessibleName}};
    }
    return out;
}

QVariantMap QuizScreenModel::textInput() const {
    const Question *q = currentQuestion();
    if (!q || !isTypedType(q->type))
        return {};
    const TextDecoration d = textDecoration(*q);
    // The key holds the question id, so it differs from one question to the next.
    return {{u"key"_s, QString(u"text-"_s + q->id)},
            {u"label"_s, d.label},
            {u"hint"_s, d.hint},
            {u"prefix"_s, d.prefix},
            {u"suffix"_s, d.suffix},
            {u"text"_s, _controller->draftText()},
            {u"maxLength"_s, kTextAnswerMaxLength}};
}

// Built for every current question, in any phase; `feedback.showSolution` and QML decide whether
// it is shown.
QVariantMap QuizScreenModel::solution() const {
    const Question *q = currentQuestion();
    if (!q)
        return {};
    const SolutionLines lines = solutionLines(*q);
    return {{u"heading"_s, lines.heading}, {u"entries"_s, lines.entries}};
}

QVariantMap QuizScreenModel::feedback() const {
    const Question *q = currentQuestion();
    // Empty unless feedback is shown and the controller has a state; it is also empty when no
    // attempt is stored for this question.
    if (!q || !showFeedback() || !_controller->state())
        return {};
    const QuizViewState &state = *_controller->state();
    const auto found = state.attempts.find(q->id);
    if (found == state.attempts.end())
        return {};
    const db::AttemptRow &attempt = found->second;
    // An outcome string that cannot be parsed is treated as skipped.
    const Outcome outcome = parseOutcome(attempt.outcome).value_or(Outcome::skipped);
    std::optional<QuestionResponse> response;
    try {
        response = QuestionResponse::decode(attempt.responseJson);
    } catch (const std::exception &) {
        // An unreadable stored answer reads as none; the verdict stays.
    }
    QString partialDescription;
    // Only a partial outcome is graded again, so that the detail can say which part was right.
    if (outcome == Outcome::partial)
        partialDescription = Grader::grade(*q, response).describe(q->type);
    const RoundViews::Verdict verdict = RoundViews::verdict(outcome);
    const Catalog &catalog = *_session->boot().catalog;
    return {
        {u"headline"_s, verdict.headline},
        {u"color"_s, colorText(verdict.color)},
        {u"mood"_s, int(verdict.mood)},
        {u"detail"_s, RoundTexts::feedbackDetail(outcome, attempt.selfAssessed, state.lastRecord, partialDescription)},
        {u"coins"_s, rewardCoins(state.lastRecord)},
        {u"showGivenAnswer"_s, RoundViews::showsGivenAnswer(q->type)},
        {u"givenAnswer"_s, describeResponse(*q, response)},
        {u"showSolution"_s, RoundViews::showsSolutionBlock(q->type)},
        {u"legal"_s, legalInfo(catalog, *q)},
    };
}

// Outside a round the bar is "none". In an exam the last item hands in; any other item goes next,
// labelled "Weiter" when answered and "Überspringen" when not. Back is enabled from the second
// item on, unless busy.
QVariantMap QuizScreenModel::bottomBar() const {
    if (!_controller || _controller->status() != QuizController::Status::Round)
        return {{u"kind"_s, u"none"_s}};
    const bool busy = _controller->busy();
    if (exam()) {
        const bool last = _controller->isLast();
        return {{u"kind"_s, u"exam"_s},
                {u"overviewLabel"_s, RoundTexts::overviewButton(_controller->openCount())},
                {u"showHandInNow"_s, !last},
                {u"backEnabled"_s, _controller->index() > 0 && !busy},
                {u"primaryLabel"_s, last ? u"Abgeben"_s : (_controller->hasAnswer() ? u"Weiter"_s : u"Überspringen"_s)},
                {u"primaryAction"_s, last ? u"handIn"_s : u"next"_s},
                {u"primaryEnabled"_s, !busy}};
    }
    // Outside an exam the bar follows the phase. SelfAssessment leaves the switch and yields
    // "none", the same as no round.
    switch (_controller->phase()) {
    case QuizController::Phase::Feedback:
        return {{u"kind"_s, u"next"_s},
                {u"primaryLabel"_s, _controller->isLast() ? u"Ergebnis ansehen"_s : u"Nächste Frage"_s},
                {u"primaryAction"_s, u"next"_s},
                {u"primaryEnabled"_s, !busy}};
    case QuizController::Phase::Answering:
        return {{u"kind"_s, u"check"_s},
                {u"showToggle"_s, _controller->modeName() != quizModeName(QuizMode::duel)},
                {u"primaryLabel"_s, u"Antwort prüfen"_s},
                {u"primaryAction"_s, u"check"_s},
                {u"primaryEnabled"_s, _controller->hasAnswer() && !busy}};
    case QuizController::Phase::SelfAssessment: break;
    }
    return {{u"kind"_s, u"none"_s}};
}

// One segment per session item, in order. An item without an attempt passes no outcome, and
// whether a draft exists is also passed to `segmentFill`.
QVariantList QuizScreenModel::segments() const {
    if (!_controller || !_controller->state())
        return {};
    const QuizViewState &state = *_controller->state();
    QVariantList out;
    for (int i = 0; i < state.session.items.size(); ++i) {
        const QString &id = state.session.items.at(i).q;
        std::optional<Outcome> outcome;
        if (const auto found = state.attempts.find(id); found != state.attempts.end())
            outcome = parseOutcome(found->second.outcome);
        out << QVariantMap{{u"fill"_s, RoundViews::segmentFill(outcome, exam(), state.drafts.count(id) > 0)},
                           {u"current"_s, i == state.index}};
    }
    return out;
}

QVariantList QuizScreenModel::overviewCells() const {
    if (!_controller || !_controller->state())
        return {};
    const QuizViewState &state = *_controller->state();
    const QStringList marked = state.session.flags.marked();
    QVariantList out;
    for (int i = 0; i < state.session.items.size(); ++i) {
        const QString &id = state.session.items.at(i).q;
        // In the overview, "answered" means that a draft exists, not that an attempt has been
        // graded.
        const bool answered = state.drafts.count(id) > 0;
        out << QVariantMap{{u"number"_s, i + 1},
                           {u"answered"_s, answered},
                           {u"marked"_s, marked.contains(id)},
                           {u"current"_s, i == state.index},
                           {u"accessibleName"_s, RoundTexts::overviewCell(i + 1, answered, marked.contains(id))}};
    }
    return out;
}

// Fixed texts, apart from three that come from `RoundTexts` and `noneOptionText`, so the same
// wording is used where those functions are also called.
QVariantMap QuizScreenModel::labels() {
    return {
        {u"close"_s, u"Runde unterbrechen"_s},
        {u"mark"_s, u"Frage markieren"_s},
        {u"unmark"_s, u"Markierung entfernen"_s},
        {u"menu"_s, u"Weitere Aktionen"_s},
        {u"overviewMenu"_s, u"Fragenübersicht"_s},
        {u"unsure"_s, u"Unsicher"_s},
        {u"unsureSpoken"_s, u"Als unsicher markieren"_s},
        {u"unsureTip"_s, u"Ich bin mir bei dieser Antwort unsicher"_s},
        {u"hintLink"_s, u"Fundstelle"_s},
        {u"hintLinkSpoken"_s, u"Fundstelle als Hinweis zeigen"_s},
        {u"solutionLink"_s, u"Lösung"_s},
        {u"solutionLinkSpoken"_s, u"Lösung zeigen"_s},
        {u"hintKicker"_s, u"FUNDSTELLE  "_s},
        {u"revealTitle"_s, u"Lösung ansehen?"_s},
        {u"revealText"_s,
         u"Die Frage zählt dann als „unsicher“ und kommt bald wieder. Für diese Antwort gibt es keine Coins."_s},
        {u"revealNo"_s, u"Selbst versuchen"_s},
        {u"revealYes"_s, u"Lösung zeigen"_s},
        {u"handInTitle"_s, RoundTexts::handInTitle()},
        {u"handInNo"_s, u"Weiterarbeiten"_s},
        {u"handInYes"_s, u"Abgeben"_s},
        {u"handInNow"_s, u"Jetzt abgeben"_s},
        {u"back"_s, u"Zurück"_s},
        {u"overviewTitle"_s, u"Fragenübersicht"_s},
        {u"legendAnswered"_s, u"beantwortet"_s},
        {u"legendMarked"_s, u"markiert"_s},
        {u"legendOpen"_s, u"offen"_s},
        {u"selfTitle"_s, u"Deine Eingabe weicht von den hinterlegten Lösungen ab."_s},
        {u"selfText"_s, u"Der Abgleich prüft nur Formulierungen. Vergleiche selbst: War deine Antwort inhaltlich "
                        u"richtig? Selbst bewertete Antworten zählen für die Lernkartei, aber nicht für Coins."_s},
        {u"selfNo"_s, u"Nein, falsch"_s},
        {u"selfYes"_s, u"Ja, sinngemäß richtig"_s},
        {u"givenAnswer"_s, u"DEINE ANTWORT"_s},
        {u"coinsNote"_s, u"werden noch bestätigt"_s},
        {u"pausedTitle"_s, u"Zeitduell pausiert"_s},
        {u"pausedText"_s,
         u"Die Uhr ist angehalten und die Frage verdeckt, damit Bestleistungen vergleichbar bleiben."_s},
        {u"resume"_s, u"Weiter"_s},
        {u"exitLater"_s, RoundTexts::exitLater()},
        {u"loadErrorTitle"_s, u"Runde nicht verfügbar"_s},
        {u"toStart"_s, u"Zur Startseite"_s},
        {u"noItemsTitle"_s, u"Keine Fragen mehr vorhanden"_s},
        {u"noItemsText"_s, u"Die Fragen dieser Runde sind im aktuellen Katalog nicht mehr enthalten."_s},
        {u"report"_s, u"Inhalt melden"_s},
        {u"noneOption"_s, noneOptionText()},
        {u"moveUp"_s, u"Nach oben"_s},
        {u"moveDown"_s, u"Nach unten"_s},
    };
}

} // namespace lumora
