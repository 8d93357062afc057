// The read side of the round controller: what the round and result screens bind to.
#include "features/quiz/application/quiz_controller.h"

#include "features/quiz/application/round_texts.h"
#include "features/quiz/domain/quiz_mode.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// Returns null when no state is loaded or the index lies outside the items. It can also be null
// when the catalog no longer holds the current item's question.
const Question *QuizController::currentQuestion() const {
    if (!_state)
        return nullptr;
    const SessionItem *item = _state->currentItem();
    return item ? _deps.service.catalog->questionById(item->q) : nullptr;
}

// The draft is looked up by the current item's question. It is null with no state, no current item
// or no stored draft.
const QuestionResponse *QuizController::currentDraft() const {
    const SessionItem *item = _state ? _state->currentItem() : nullptr;
    if (!item)
        return nullptr;
    const auto it = _state->drafts.find(item->q);
    return it == _state->drafts.end() ? nullptr : &it->second;
}

// Every condition must hold: a question, no action in progress, an active session, no recorded
// attempt for this question and no grade awaiting self-assessment.
bool QuizController::isUnlocked(const Question *question) const {
    return question && !_state->busy && _state->isActive() && _state->attempts.count(question->id) == 0 &&
           !_state->pendingGrade;
}

// The checks run in order, so a finished round with a summary reads as Result even if it has no
// items. Without state, a stored load error decides between Loading and Failed.
QuizController::Status QuizController::status() const {
    if (!_state)
        return _loadError.isEmpty() ? Status::Loading : Status::Failed;
    if (!_state->isActive() && _state->summary)
        return Status::Result;
    if (_state->session.items.isEmpty())
        return Status::NoItems;
    return Status::Round;
}

QString QuizController::modeName() const { return _state ? quizModeName(_state->mode()) : QString(); }

QString QuizController::title() const {
    if (!_state)
        return {};
    // An explicit title from the round's configuration wins over the mode's label.
    return _state->session.config.title().value_or(quizModeLabel(_state->mode()));
}

QString QuizController::questionId() const {
    const SessionItem *item = _state ? _state->currentItem() : nullptr;
    return item ? item->q : QString();
}

// Returns one id per session item in play order, or an empty list without state.
QStringList QuizController::questionIds() const {
    QStringList ids;
    if (_state) {
        for (const SessionItem &item : _state->session.items)
            ids.push_back(item.q);
    }
    return ids;
}

QStringList QuizController::answerOrder() const {
    const SessionItem *item = _state ? _state->currentItem() : nullptr;
    return item ? item->o : QStringList();
}

QuizController::Phase QuizController::phase() const {
    // ItemPhase is converted through its integer value, so Phase must list answering,
    // selfAssessment and feedback in the same order. Without state the phase reads as answering.
    return _state ? Phase(int(_state->phaseFor(questionId()))) : Phase::Answering;
}

bool QuizController::unlocked() const { return isUnlocked(currentQuestion()); }

// Returns empty unless the draft is a choice response. The ids are sorted, so the result does not
// depend on the order the response holds them in.
QStringList QuizController::draftIds() const {
    const QuestionResponse *draft = currentDraft();
    const ChoiceResponse *choice = draft ? draft->as<ChoiceResponse>() : nullptr;
    if (!choice)
        return {};
    QStringList ids(choice->ids.cbegin(), choice->ids.cend());
    ids.sort();
    return ids;
}

// True only for a choice draft whose none flag is set.
bool QuizController::draftNone() const {
    const QuestionResponse *draft = currentDraft();
    return draft && draft->as<ChoiceResponse>() && draft->as<ChoiceResponse>()->none;
}

QString QuizController::draftText() const {
    const QuestionResponse *draft = currentDraft();
    return draft && draft->as<TextResponse>() ? draft->as<TextResponse>()->text : QString();
}

// Without an order draft it falls back to answerOrder(), the current item's stored option order.
QStringList QuizController::draftOrder() const {
    const QuestionResponse *draft = currentDraft();
    if (draft && draft->as<OrderResponse>())
        return draft->as<OrderResponse>()->ids;
    return answerOrder();
}

// A draft that exists but reports itself empty counts as no answer.
bool QuizController::hasAnswer() const {
    const QuestionResponse *draft = currentDraft();
    return draft && !draft->isEmpty();
}

// The three flags are looked up by the current question's id and are false without state.
bool QuizController::marked() const { return _state && _state->session.flags.marked().contains(questionId()); }
bool QuizController::unsure() const { return _state && _state->session.flags.unsure().contains(questionId()); }
bool QuizController::hintUsed() const { return _state && _state->session.flags.hints().contains(questionId()); }

// Returns the recorded outcome text for the current question, or empty when it has no attempt yet.
QString QuizController::attemptOutcome() const {
    if (!_state)
        return {};
    const auto it = _state->attempts.find(questionId());
    return it == _state->attempts.end() ? QString() : it->second.outcome;
}

// A non-null question means _state is set, since currentQuestion returns null without it. The
// grade's description depends on the question's type.
QString QuizController::pendingGradeText() const {
    const Question *question = currentQuestion();
    if (!question || !_state->pendingGrade)
        return {};
    return _state->pendingGrade->describe(question->type);
}

// Asks the session for the time left at the clock's current instant. It is nullopt without state,
// and the session itself may also return nullopt.
std::optional<qint64> QuizController::remaining() const {
    if (!_state)
        return std::nullopt;
    return _state->session.remaining(_deps.service.clock.now());
}

// Only a duel can be paused: it is paused while runningSince holds no value. Every other mode
// reads as running.
bool QuizController::paused() const {
    return _state && _state->mode() == QuizMode::duel && !_state->session.runningSince;
}

QString QuizController::timerLabel() const { return RoundTexts::timerLabel(remainingMs(), paused()); }
QString QuizController::timerSpoken() const { return RoundTexts::timerSpoken(remainingMs(), paused()); }
// Urgency applies only to timed rounds, however low the remaining milliseconds fall.
bool QuizController::timerUrgent() const { return timed() && RoundTexts::timerUrgent(remainingMs()); }

// Returns an empty map without a summary. The optional record values and the Akte stage are
// inserted only when set, so the screen sees a missing key rather than 0.
QVariantMap QuizController::summaryMap() const {
    if (!_state || !_state->summary)
        return {};
    const SessionSummary &s = *_state->summary;
    QVariantMap m{{u"total"_s, s.total},
                  {u"correct"_s, s.correct},
                  {u"partial"_s, s.partial},
                  {u"wrong"_s, s.wrong},
                  {u"revealed"_s, s.revealed},
                  {u"skipped"_s, s.skipped},
                  {u"xp"_s, s.xp},
                  {u"coins"_s, s.coins},
                  {u"durationMs"_s, s.durationMs},
                  {u"timedOut"_s, s.timedOut},
                  {u"dailyRewarded"_s, s.dailyRewarded},
                  {u"newRecord"_s, s.newRecord},
                  {u"akteStagePassed"_s, s.akteStagePassed},
                  {u"akteStampedNow"_s, s.akteStampedNow},
                  {u"akteCompletedNow"_s, s.akteCompletedNow},
                  {u"achievements"_s, s.achievements}};
    if (s.previousRecordCorrect)
        m.insert(u"previousRecordCorrect"_s, *s.previousRecordCorrect);
    if (s.previousRecordTimeMs)
        m.insert(u"previousRecordTimeMs"_s, *s.previousRecordTimeMs);
    if (s.akteStage)
        m.insert(u"akteStage"_s, *s.akteStage);
    return m;
}

// Exam wording is chosen by comparing the mode name with "exam", here and in the other exit texts.
QString QuizController::exitTitle() const { return RoundTexts::exitTitle(modeName() == u"exam"_s); }

QString QuizController::exitMessage() const {
    // Passes the zero-based index; the message adds one for display.
    return RoundTexts::exitMessage(answeredCount(), modeName() == u"exam"_s, index(), itemCount());
}

QString QuizController::exitContinueLabel() const { return RoundTexts::exitContinue(modeName() == u"exam"_s); }

QString QuizController::exitEndLabel() const {
    return RoundTexts::exitEnd(answeredCount(), modeName() == u"exam"_s);
}

QString QuizController::handInMessage() const { return RoundTexts::handInMessage(openCount()); }

} // namespace lumora
