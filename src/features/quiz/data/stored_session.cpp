/*
 * Converts stored round rows into StoredSession values and back, using nlohmann JSON for the item
 * list and the flag sets. Readers are either strict or lenient: parseSessionStatus and
 * SessionFlags::decode throw QuizFormatError, while decodeList and readableFlags log and drop what
 * they cannot read, so fromRow fails only on the configuration or the status. Encoders use
 * ordered_json so keys are written in insertion order. The timer helpers derive elapsed and
 * remaining time from elapsedMs, runningSince and deadlineAt.
 */
#include "features/quiz/data/stored_session.h"

#include "core/util/enum_names.h"

#include "features/quiz/domain/quiz_format_error.h"

#include <QDebug>

#include <nlohmann/json.hpp>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Only parse errors become nullopt, leaving each caller to decide whether malformed text throws or
// is dropped.
std::optional<nlohmann::json> parseJson(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    try {
        return nlohmann::json::parse(bytes.cbegin(), bytes.cend());
    } catch (const nlohmann::json::parse_error &) {
        return std::nullopt;
    }
}

nlohmann::ordered_json toArray(const QStringList &list) {
    auto array = nlohmann::ordered_json::array();
    for (const QString &s : list)
        array.push_back(s.toStdString());
    return array;
}

// All or nothing: a single non-string element rejects the whole list instead of being skipped.
std::optional<QStringList> textList(const nlohmann::json &json) {
    if (!json.is_array())
        return std::nullopt;
    QStringList list;
    for (const auto &element : json) {
        if (!element.is_string())
            return std::nullopt;
        list.push_back(QString::fromStdString(element.get<std::string>()));
    }
    return list;
}

// Flags are sets kept in insertion order: a repeated id counts once.
QStringList distinct(const QStringList &list) {
    // Example: [a, b, a, c] becomes [a, b, c], first occurrence wins.
    QStringList out;
    for (const QString &s : list) {
        if (!out.contains(s))
            out.push_back(s);
    }
    return out;
}

// A missing key gives an empty list, but a present key of the wrong type throws, which
// readableFlags turns into empty flags for the whole round.
QStringList flagList(const nlohmann::json &object, const char *key) {
    const auto it = object.find(key);
    if (it == object.end())
        return {};
    const auto list = textList(*it);
    if (!list)
        throw QuizFormatError(QuizFormatError::Kind::type,
                              u"Rundenmarkierungen: \""_s + QString::fromLatin1(key) + u"\" ist keine Liste von Texten"_s);
    return *list;
}

// Needs a string q and an o that is a list of texts; other keys are ignored. A numeric q or an o
// with a number in it gives none.
std::optional<SessionItem> readItem(const nlohmann::json &element) {
    if (!element.is_object())
        return std::nullopt;
    const auto q = element.find("q");
    const auto o = element.find("o");
    if (q == element.end() || !q->is_string() || o == element.end())
        return std::nullopt;
    const auto order = textList(*o);
    if (!order)
        return std::nullopt;
    return SessionItem{QString::fromStdString(q->get<std::string>()), *order};
}

// Absence stays absence; a present instant is normalized to UTC like startedAt.
std::optional<Instant> utc(const std::optional<Instant> &instant) {
    return instant ? std::optional<Instant>(instant->toUtc()) : std::nullopt;
}

} // namespace

QString sessionStatusName(SessionStatus status) {
    switch (status) {
    case SessionStatus::active:
        return u"active"_s;
    case SessionStatus::finished:
        return u"finished"_s;
    case SessionStatus::abandoned:
        return u"abandoned"_s;
    }
    // Reached only for a value outside the three enumerators, giving an empty name.
    return {};
}

SessionStatus parseSessionStatus(QStringView name) {
    // Looks the text up among the three statuses by their sessionStatusName, so writing and
    // parsing use the same names.
    if (const auto status = enumByName({SessionStatus::active, SessionStatus::finished, SessionStatus::abandoned},
                                       sessionStatusName, name))
        return *status;
    throw QuizFormatError(QuizFormatError::Kind::format, u"Unbekannter Rundenstatus "_s + name.toString());
}

QString SessionItem::encodeList(const QList<SessionItem> &items) {
    auto array = nlohmann::ordered_json::array();
    for (const SessionItem &item : items) {
        nlohmann::ordered_json object;
        object["q"] = item.q.toStdString();
        object["o"] = toArray(item.o);
        array.push_back(std::move(object));
    }
    return QString::fromStdString(array.dump());
}

QList<SessionItem> SessionItem::decodeList(const QString &text) {
    const auto json = parseJson(text);
    // Valid JSON that is not an array counts as unreadable; only its first 200 characters are
    // logged.
    if (!json || !json->is_array()) {
        qDebug().noquote() << u"Rundenfragen nicht lesbar, Runde ohne Fragen geöffnet: "_s + text.left(200);
        return {};
    }
    QList<SessionItem> items;
    for (const auto &element : *json) {
        if (auto item = readItem(element)) {
            items.push_back(std::move(*item));
            continue;
        }
        // The bad element is skipped and reading goes on, so the round opens with fewer questions
        // rather than none.
        qDebug().noquote() << u"Rundenfrage nicht lesbar, ausgelassen: "_s + QString::fromStdString(element.dump());
    }
    return items;
}

// Deduplicating here means every instance, decoded or copied, holds each id once.
SessionFlags::SessionFlags(QStringList marked, QStringList hints, QStringList unsure)
    : _marked(distinct(marked)), _hints(distinct(hints)), _unsure(distinct(unsure)) {}

SessionFlags SessionFlags::copyWith(std::optional<QStringList> marked, std::optional<QStringList> hints,
                                    std::optional<QStringList> unsure) const {
    // An absent argument keeps the current list; a given list replaces it and is deduplicated
    // again by the constructor.
    return SessionFlags(marked.value_or(_marked), hints.value_or(_hints), unsure.value_or(_unsure));
}

QString SessionFlags::encode() const {
    nlohmann::ordered_json object;
    object["marked"] = toArray(_marked);
    object["hints"] = toArray(_hints);
    object["unsure"] = toArray(_unsure);
    return QString::fromStdString(object.dump());
}

SessionFlags SessionFlags::decode(const QString &text) {
    const auto json = parseJson(text);
    if (!json)
        throw QuizFormatError(QuizFormatError::Kind::format, u"Rundenmarkierungen sind kein JSON"_s);
    // A bare array fills marked only; hints and unsure start empty.
    if (json->is_array()) {
        const auto marked = textList(*json);
        if (!marked)
            throw QuizFormatError(QuizFormatError::Kind::type, u"Rundenmarkierungen: keine Liste von Texten"_s);
        return SessionFlags(*marked, {}, {});
    }
    if (!json->is_object())
        throw QuizFormatError(QuizFormatError::Kind::type, u"Rundenmarkierungen sind kein JSON-Objekt"_s);
    return SessionFlags(flagList(*json, "marked"), flagList(*json, "hints"), flagList(*json, "unsure"));
}

namespace {
// Marks, hints and "unsure" flags are conveniences; unreadable ones must not
// lock the learner out of the round, so they are dropped.
SessionFlags readableFlags(const QString &text) {
    try {
        return SessionFlags::decode(text);
    } catch (const QuizFormatError &error) {
        qDebug().noquote() << u"Rundenmarkierungen nicht lesbar, verworfen: "_s + error.message();
        return SessionFlags({}, {}, {});
    }
}
} // namespace

// Members are filled by position, so this order must match the member order of StoredSession;
// currentIndex is narrowed from qint64 to int.
StoredSession StoredSession::fromRow(const db::SessionRow &row) {
    return StoredSession{row.id,
                         QuizConfig::decode(row.configJson),
                         row.catalogVersion,
                         SessionItem::decodeList(row.itemsJson),
                         int(row.currentIndex),
                         parseSessionStatus(row.status),
                         row.startedAt.toUtc(),
                         utc(row.finishedAt),
                         utc(row.deadlineAt),
                         row.elapsedMs,
                         utc(row.runningSince),
                         readableFlags(row.markedJson),
                         row.resultJson};
}

qint64 StoredSession::elapsed(Instant now) const {
    // Example: elapsedMs 42000 with runningSince 10 s before now gives 52000; a paused round
    // returns elapsedMs alone.
    return elapsedMs + (runningSince ? runningSince->msecsTo(now) : 0);
}

std::optional<qint64> StoredSession::remaining(Instant now) const {
    // A deadline takes precedence, so such a round counts wall-clock time and pauses do not help.
    // Example without one: limit 300 s and 120000 ms elapsed leaves 180000.
    if (deadlineAt)
        return now.msecsTo(*deadlineAt);
    if (const auto &limit = config.timeLimitSeconds())
        return qint64(*limit) * 1000 - elapsed(now);
    return std::nullopt;
}

} // namespace lumora
