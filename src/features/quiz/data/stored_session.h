#pragma once

#include "core/time/instant.h"
#include "data/db/tables/round_tables.h"
#include "features/quiz/domain/quiz_config.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace lumora {

/// Where a stored round stands; it leaves `active` once and never returns.
enum class SessionStatus { active, finished, abandoned };

QString sessionStatusName(SessionStatus status);
/// The status with exactly this name; QuizFormatError for any other text.
SessionStatus parseSessionStatus(QStringView name);

/// One question of a round with the order its options are shown in, fixed
/// when the round starts so that a resumed round looks the same.
struct SessionItem {
    QString q;
    QStringList o;

    friend bool operator==(const SessionItem &, const SessionItem &) = default;

    /// The round's items as the stored JSON list of {"q", "o"} objects.
    static QString encodeList(const QList<SessionItem> &items);
    /// Reads the stored list. An element that is not a well-formed item is
    /// left out (logged), and unreadable text gives no items, so that one bad
    /// entry never locks the learner out of a round.
    static QList<SessionItem> decodeList(const QString &text);
};

/// The per-round marks: questions marked for later, hints opened and answers
/// marked as unsure. Each list keeps its insertion order and holds an id once.
class SessionFlags {
public:
    SessionFlags() = default;
    SessionFlags(QStringList marked, QStringList hints, QStringList unsure);

    const QStringList &marked() const { return _marked; }
    const QStringList &hints() const { return _hints; }
    const QStringList &unsure() const { return _unsure; }

    SessionFlags copyWith(std::optional<QStringList> marked, std::optional<QStringList> hints = std::nullopt,
                          std::optional<QStringList> unsure = std::nullopt) const;

    /// {"marked": [...], "hints": [...], "unsure": [...]}, in that key order.
    QString encode() const;
    /// Also reads the older plain list, which holds the marked ids alone.
    /// Anything but a list or an object throws QuizFormatError.
    static SessionFlags decode(const QString &text);

    friend bool operator==(const SessionFlags &, const SessionFlags &) = default;

private:
    QStringList _marked;
    QStringList _hints;
    QStringList _unsure;
};

/// A round as read from its stored row, with the timer arithmetic that a
/// resumed round needs. Instants are in UTC.
struct StoredSession {
    QString id;
    QuizConfig config;
    QString catalogVersion;
    QList<SessionItem> items;
    int currentIndex = 0;
    SessionStatus status = SessionStatus::active;
    Instant startedAt;
    std::optional<Instant> finishedAt;
    std::optional<Instant> deadlineAt;
    qint64 elapsedMs = 0;
    std::optional<Instant> runningSince;
    SessionFlags flags;
    std::optional<QString> resultJson;

    /// Reads a row; an unreadable configuration or an unknown status throws
    /// QuizFormatError, unreadable items and flags are dropped (logged).
    static StoredSession fromRow(const db::SessionRow &row);

    /// The stopwatch time: the stored part plus the running stretch.
    qint64 elapsed(Instant now) const;
    /// Milliseconds left (negative past the deadline): to the fixed deadline
    /// when there is one, else the time limit less the stopwatch time; none
    /// for an untimed round.
    std::optional<qint64> remaining(Instant now) const;
};

} // namespace lumora
