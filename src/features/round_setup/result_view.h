#pragma once

#include "data/db/tables/learning_state_tables.h"
#include "features/achievements/domain/achievement_def.h"
#include "features/avatar/domain/character_mood.h"
#include "features/catalog/domain/catalog.h"
#include "features/quiz/application/session_summary.h"
#include "features/quiz/data/stored_session.h"
#include "features/quiz/domain/question_progress.h"
#include "features/quiz/domain/question_response.h"
#include "features/quiz/domain/quiz_config.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace lumora {

/// What the result page shows of a finished round beyond the fixed result
/// texts: the summary rows and strip, the ways on, the certificates, the
/// review list and the celebration. Pure functions of the stored round, its
/// answers, its summary and the catalog.
namespace ResultView {

/// The colour role of a value: the feedback colours, or the default.
enum class Tone { normal, partial, wrong, correct, coin };

/// One label-value line.
struct Row {
    QString label;
    QString value;
    Tone tone = Tone::normal;
    friend bool operator==(const Row &, const Row &) = default;
};

/// The detail rows under the summary strip, each only under its condition.
QList<Row> detailRows(const SessionSummary &summary);

/// One cell of the summary strip: a large figure (with a smaller, muted
/// suffix), a caption in capitals and the cell's spoken label.
struct Cell {
    QString figure;
    QString suffix;
    QString caption;
    QString spoken;
    bool coin = false;
    friend bool operator==(const Cell &, const Cell &) = default;
};
QList<Cell> stripCells(const SessionSummary &summary);
/// The strip as rows, for large text.
QList<Row> stripRows(const SessionSummary &summary);
/// Above a text scale of 1.3 the strip's cells turn into rows.
bool stripStacked(double textScale);

CharacterMood mood(const SessionSummary &summary);

/// The questions to repeat: items with an attempt whose outcome is not
/// correct, in round order.
QStringList repeatList(const QList<SessionItem> &items, const std::map<QString, db::AttemptRow> &attempts);
/// The training round over the repeat list.
QuizConfig repeatConfig(const QStringList &ids);

/// "Neue Runde mit gleichen Einstellungen" is offered outside Akte and daily rounds.
bool offersSameAgain(QuizMode mode);
/// "Zum Akt": an Akte round with its Akte id.
bool offersAkte(const QuizConfig &config);

/// The achievements of the summary, in the order of the definitions.
QList<const AchievementDef *> certificates(const SessionSummary &summary);
/// "Urkunde „Titel“ ansehen"
QString certificateAccessible(const QString &title);

/// One tile of the review list.
struct ReviewItem {
    const Question *question = nullptr;
    Outcome outcome = Outcome::skipped;
    std::optional<QuestionResponse> response;
};
/// Every item whose question is still in the catalog, in round order; an
/// item without an attempt is skipped; an unreadable response counts as none.
QList<ReviewItem> reviewItems(const QList<SessionItem> &items, const std::map<QString, db::AttemptRow> &attempts,
                              const Catalog &catalog);

/// The one-time celebration of a summary.
struct Celebration {
    bool confetti = false;
    /// The coin burst's coin count, 500 ms after the confetti; none without coins.
    std::optional<int> coinBurst;
    /// 600 ms after the first build.
    bool stampSound = false;
    /// 1100 ms after the first build.
    bool unlockSound = false;
    friend bool operator==(const Celebration &, const Celebration &) = default;
};
Celebration celebration(const SessionSummary &summary, bool reducedMotion);

inline constexpr int kCoinBurstDelayMs = 500;
inline constexpr int kStampSoundDelayMs = 600;
inline constexpr int kUnlockSoundDelayMs = 1100;
inline constexpr int kStampScaleMs = 420;

/// Whether the certificate page can be opened from the notice.
inline constexpr bool kCertificatePageAvailable = true;

} // namespace ResultView

} // namespace lumora
