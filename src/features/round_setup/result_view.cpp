/*
 * Builds what the result page shows from a finished round's summary, its stored items and
 * attempts, and the catalog. Each function stands alone and returns plain values: the summary
 * strip as cells or rows, the detail rows, the list of questions to repeat and the training config
 * over it, the offered ways on, the achievement certificates, the review tiles and the celebration
 * flags. Nothing here keeps state between calls.
 */
#include "result_view.h"

#include "core/design/format.h"
#include "features/quiz/application/result_texts.h"
#include "features/quiz/domain/quiz_format_error.h"

namespace lumora::ResultView {

using namespace Qt::Literals::StringLiterals;

namespace {
// Decimal text of a count, used for every numeric value in the rows and cells.
QString n(qint64 value) { return QString::number(value); }
const QString kCoinName = u"RovirezadoDorid"_s;
} // namespace

// Only nonzero counts get a row, but Dauer always does. For example, partial 0, wrong 2 and coins
// 3 give Falsch 2, then Dauer, then the coin row, whose value is the fixed notice that the coins
// are still to be confirmed rather than a number.
QList<Row> detailRows(const SessionSummary &s) {
    QList<Row> rows;
    if (s.partial > 0)
        rows.append({u"Teilweise richtig"_s, n(s.partial), Tone::partial});
    if (s.wrong > 0)
        rows.append({u"Falsch"_s, n(s.wrong), Tone::wrong});
    if (s.revealed > 0)
        rows.append({u"Lösung angesehen"_s, n(s.revealed), Tone::normal});
    if (s.skipped > 0)
        rows.append({u"Nicht beantwortet"_s, n(s.skipped), Tone::normal});
    rows.append({u"Dauer"_s, formatDuration(s.durationMs), Tone::normal});
    if (s.coins > 0)
        rows.append({kCoinName, u"werden bestätigt"_s, Tone::normal});
    if (s.dailyRewarded)
        rows.append({u"Tagesrunde"_s, u"Tagesbelohnung erhalten"_s, Tone::correct});
    return rows;
}

// Three fixed cells: correct over total, XP and coins. Only the coin cell can carry the coin flag,
// and only with at least one coin. For example, 7 of 10 with 0 coins gives figure 7 with suffix
// /10, then +XP, then +0 unflagged.
QList<Cell> stripCells(const SessionSummary &s) {
    return {
        {n(s.correct), u"/"_s + n(s.total), u"RICHTIG"_s, ResultTexts::correctSpoken(s.correct, s.total), false},
        {u"+"_s + n(s.xp), {}, u"XP"_s, ResultTexts::xpSpoken(s.xp), false},
        {u"+"_s + n(s.coins), {}, u"COINS"_s, ResultTexts::coinsSpoken(s.coins), s.coins >= 1},
    };
}

// The same three values as the cells, each joined into one line. The coin row takes the coin tone
// even when the count is 0.
QList<Row> stripRows(const SessionSummary &s) {
    return {
        {u"Richtig"_s, n(s.correct) + u" / "_s + n(s.total), Tone::normal},
        {u"Erfahrungspunkte"_s, u"+"_s + n(s.xp) + u" XP"_s, Tone::normal},
        {kCoinName, u"+"_s + n(s.coins), Tone::coin},
    };
}

// A scale of exactly 1.3 still shows cells; 1.31 stacks them.
bool stripStacked(double textScale) { return textScale > 1.3; }

CharacterMood mood(const SessionSummary &s) {
    return ResultTexts::isGoodRound(s.correct, s.total) ? CharacterMood::happy : CharacterMood::motivate;
}

// Items without any attempt are left out, and so are correct ones. The outcome is compared by its
// stored name, so any other stored outcome qualifies. An item id that occurs twice in the round is
// listed twice.
QStringList repeatList(const QList<SessionItem> &items, const std::map<QString, db::AttemptRow> &attempts) {
    QStringList ids;
    for (const SessionItem &item : items) {
        const auto found = attempts.find(item.q);
        if (found != attempts.end() && found->second.outcome != outcomeName(Outcome::correct))
            ids.append(item.q);
    }
    return ids;
}

// The question count is the list's length, so an empty list gives a zero-question round. onlyNew
// is off so that already-seen questions can be asked again.
QuizConfig repeatConfig(const QStringList &ids) {
    return QuizConfig({.mode = QuizMode::training,
                       .questionCount = int(ids.size()),
                       .questionIds = ids,
                       .onlyNew = false,
                       .title = ResultTexts::repeatRoundTitle()});
}

bool offersSameAgain(QuizMode mode) { return mode != QuizMode::akte && mode != QuizMode::daily; }

// Needs both the mode and an id; an Akte round without an Akte id offers no way back to it.
bool offersAkte(const QuizConfig &config) { return config.mode() == QuizMode::akte && config.akteId().has_value(); }

// Walks the definitions rather than the summary's list, so achievementDefs fixes the order and ids
// it does not know are dropped.
QList<const AchievementDef *> certificates(const SessionSummary &s) {
    QList<const AchievementDef *> out;
    for (const AchievementDef &def : achievementDefs())
        if (s.achievements.contains(def.id))
            out.append(&def);
    return out;
}

QString certificateAccessible(const QString &title) { return u"Urkunde „"_s + title + u"“ ansehen"_s; }

// A question no longer in the catalog drops its tile. An outcome that does not parse falls back to
// skipped, and a response that fails to decode stays empty.
QList<ReviewItem> reviewItems(const QList<SessionItem> &items, const std::map<QString, db::AttemptRow> &attempts,
                              const Catalog &catalog) {
    QList<ReviewItem> out;
    for (const SessionItem &item : items) {
        const Question *question = catalog.questionById(item.q);
        if (!question)
            continue;
        ReviewItem review{question, Outcome::skipped, std::nullopt};
        if (const auto found = attempts.find(item.q); found != attempts.end()) {
            review.outcome = parseOutcome(found->second.outcome).value_or(Outcome::skipped);
            try {
                review.response = QuestionResponse::decode(found->second.responseJson);
            } catch (const QuizFormatError &) {
                // A stored answer this version cannot read is shown as no answer.
            }
        }
        out.append(std::move(review));
    }
    return out;
}

// Reduced motion suppresses only the visual parts, confetti and the coin burst. Both sounds still
// follow the summary. The burst exists only with coins, and ResultTexts::coinBurst sizes it.
Celebration celebration(const SessionSummary &s, bool reducedMotion) {
    Celebration c;
    if (!reducedMotion) {
        c.confetti = ResultTexts::isGoodRound(s.correct, s.total);
        if (s.coins > 0)
            c.coinBurst = ResultTexts::coinBurst(s.coins);
    }
    c.stampSound = s.akteStampedNow;
    c.unlockSound = !s.achievements.isEmpty();
    return c;
}

} // namespace lumora::ResultView
