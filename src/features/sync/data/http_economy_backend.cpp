/*
 * Talks to the backend over HTTP: each public call builds a JSON body, passes it with the token to
 * request(), and hands the reply object to a backend_replies reader. request() runs one
 * HttpExchange to its end, frees it, then maps time-outs, lost connections, oversized bodies, bad
 * replies and non-2xx statuses to BackendException or ProtocolError. Calls share only the manager,
 * the base address and the limits.
 */
#include "features/sync/data/http_economy_backend.h"

#include "features/sync/data/backend_replies.h"
#include "features/sync/data/reply_fields.h"
#include "features/sync/data/sync_log.h"
#include "features/sync/domain/backend_exception.h"
#include "features/sync/domain/credential_text.h"
#include "features/sync/domain/protocol_error.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <qcoro/qcorosignal.h>

#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// Cap on the characters of server text shown to the user; longer text is cut and marked with an
// ellipsis.
constexpr qsizetype maxServerTextLength = 500;

/// A server text as the user may see it: no control characters (a line
/// break stays), and not longer than a status line can sensibly show.
QString plainServerText(const QString &text) {
    QString out;
    out.reserve(std::min(text.size(), maxServerTextLength + 1));
    for (const QChar c : text) {
        if (c == u'\n' || c.category() != QChar::Other_Control)
            out += c;
        // The check follows each kept character, so with 600 printable characters the 501st trips
        // it, the text is cut back to 500, and the ellipsis makes 501 before trimming.
        if (out.size() > maxServerTextLength) {
            out.truncate(maxServerTextLength);
            out += u'…';
            break;
        }
    }
    return out.trimmed();
}

/// The reply body as an object: empty text and a syntax error (bad UTF-8
/// included) give the empty object; JSON of another kind gives none.
std::optional<nlohmann::json> replyObject(const QByteArray &body) {
    // An empty or unparsable body counts as an empty object, so a refusal can still be described
    // from its status, while an array or a scalar gives none.
    if (body.isEmpty())
        return nlohmann::json::object();
    nlohmann::json parsed = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (parsed.is_discarded())
        return nlohmann::json::object();
    if (!parsed.is_object())
        return std::nullopt;
    return parsed;
}

// Builds the exception for a non-2xx status: the cleaned server message unless a 3xx replaces it,
// and the fallback text for the status when nothing is left; the server's code goes along. For
// example, a 404 with an empty message gets the fallback text.
BackendException refusal(int status, const nlohmann::json &reply) {
    const ReplyFields fields(reply, {});
    const std::optional<QString> message = fields.optionalString("message");
    const std::optional<QString> code = fields.optionalString("code");
    QString text = message ? plainServerText(*message) : QString();
    // A redirect is never followed (the token must not travel elsewhere); the
    // user learns that the server sent them on, not only a bare number.
    if (status >= 300 && status < 400)
        text = BackendException::redirectMessage(status);
    if (text.isEmpty())
        text = BackendException::fallbackMessage(status);
    return BackendException(text, status, false, code);
}

// Throws while the request is still being built, before the exchange exists, so nothing is sent
// for a bad token.
QByteArray bearer(const QString &token) {
    // A token that could split the header line is never sent.
    if (!isSafeCredentialText(token))
        throw ProtocolError(u"Ungültige Anmeldedaten."_s);
    return "Bearer " + token.toUtf8();
}

} // namespace

HttpEconomyBackend::HttpEconomyBackend(QNetworkAccessManager &manager, BackendUrl baseUrl, HttpLimits limits)
    : _manager(manager), _baseUrl(std::move(baseUrl)), _limits(limits) {}

QCoro::Task<nlohmann::json> HttpEconomyBackend::request(QByteArray method, QString path,
                                                        std::optional<QString> token,
                                                        std::optional<nlohmann::ordered_json> body) {
    QNetworkRequest request(_baseUrl.withPath(path));
    request.setRawHeader("Accept", "application/json");
    QByteArray bytes;
    if (body) {
        // ordered_json keeps the keys in the order they were inserted in the text that is sent.
        bytes = QByteArray::fromStdString(body->dump());
        request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    } else {
        request.setRawHeader("Content-Type", "application/json");
    }
    // Calls without a token, such as registration, send no Authorization header.
    if (token)
        request.setRawHeader("Authorization", bearer(*token));

    auto exchange = std::make_unique<HttpExchange>(_manager, request, method, bytes, _limits);
    // Waits only if the exchange has not already ended while it was being set up.
    if (!exchange->isDone())
        co_await qCoro(exchange.get(), &HttpExchange::done);
    const HttpOutcome outcome = exchange->outcome();
    // The outcome is copied first; the exchange and its reply are then freed before any of the
    // throws below.
    exchange.reset();

    switch (outcome.kind) {
    // Both time-outs read the same to the user; the log still names the call.
    case HttpOutcome::Kind::HeaderTimeout:
    case HttpOutcome::Kind::BodyTimeout:
        qCDebug(lumoraSync) << method << path << "timed out";
        throw BackendException::timeout();
    case HttpOutcome::Kind::NoConnection:
        qCDebug(lumoraSync) << method << path << "failed:" << outcome.detail;
        throw BackendException::noConnection();
    // An oversized reply counts as a protocol fault, not as a connection problem.
    case HttpOutcome::Kind::BodyTooLarge:
        qCDebug(lumoraSync) << method << path << "reply over the size cap";
        throw ProtocolError(u"Ungültige Antwort des Servers: zu groß."_s);
    case HttpOutcome::Kind::Reply:
        break;
    }

    qCDebug(lumoraSync) << method << path << "status" << outcome.status;
    const std::optional<nlohmann::json> reply = replyObject(outcome.body);
    // Only 2xx is success: a redirect that is not followed is a failure too.
    if (outcome.status >= 200 && outcome.status < 300) {
        // A 2xx whose body is JSON but not an object is refused; an empty or broken body goes on
        // as an empty object, and the reader then judges it.
        if (!reply)
            throw ProtocolError(u"Ungültige Antwort des Servers: kein Objekt."_s);
        co_return *reply;
    }
    // A refusal whose body is JSON but no object still shows the status.
    throw refusal(outcome.status, reply.value_or(nlohmann::json::object()));
}

QCoro::Task<RegisteredProfile> HttpEconomyBackend::registerProfile(QString installationId, QString platform) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["installationId"] = installationId.toStdString();
    body["platform"] = platform.toStdString();
    // Registration is the one call sent without a token.
    const nlohmann::json reply = co_await request("POST", u"/api/app/profiles"_s, std::nullopt, std::move(body));
    co_return backend_replies::registration(reply);
}

QCoro::Task<SyncResult> HttpEconomyBackend::sync(QString token, std::vector<ClaimRequest> claims) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ClaimRequest &claim : claims)
        list.push_back(claim.toJson());
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // An empty claim list is still sent as an empty array.
    body["claims"] = std::move(list);
    const nlohmann::json reply = co_await request("POST", u"/api/app/sync"_s, token, std::move(body));
    co_return backend_replies::sync(reply);
}

QCoro::Task<SpendResult> HttpEconomyBackend::buyItem(QString token, qint64 expectedPrice, QString itemId,
                                                     QString requestId) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["requestId"] = requestId.toStdString();
    body["itemId"] = itemId.toStdString();
    // expectedPrice goes out as a JSON integer.
    body["expectedPrice"] = expectedPrice;
    const nlohmann::json reply = co_await request("POST", u"/api/app/shop/purchases"_s, token, std::move(body));
    co_return backend_replies::purchase(reply);
}

QCoro::Task<> HttpEconomyBackend::sendContentReport(QString token, ContentReport report) {
    // Only success matters here; the reply object is discarded.
    co_await request("POST", u"/api/app/content-reports"_s, token, report.toJson());
}

QCoro::Task<RegisteredProfile> HttpEconomyBackend::linkAccount(QString token, QString email, QString password) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["email"] = email.toStdString();
    body["password"] = password.toStdString();
    const nlohmann::json reply = co_await request("POST", u"/api/app/account/link"_s, token, std::move(body));
    // The sent token is passed on, so a reply without one keeps it.
    co_return backend_replies::link(reply, token);
}

QCoro::Task<> HttpEconomyBackend::deleteServerProfile(QString token) {
    // No body is given, so the exchange sends the DELETE without one.
    co_await request("DELETE", u"/api/app/profile"_s, token, std::nullopt);
}

} // namespace lumora
