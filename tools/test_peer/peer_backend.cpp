/*
 * Serves the economy protocol from memory. handle parses the JSON body, routes by path and method,
 * resolves the bearer token to a Profile and dispatches to one handler per endpoint, each
 * returning a PeerReply. A Profile keeps its balance, ledger entries, inventory and stored
 * purchase replies as JSON, and lives only as long as the backend. The token-based helpers at the
 * end let tests read or change a profile directly. Timestamps come from the injected clock.
 */
#include "test_peer/peer_backend.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using nlohmann::json;

namespace lumora::peer {

namespace {

// A missing key and a non-string value both give a null QString, which callers test with isEmpty.
QString text(const json &object, const char *key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

std::string utf8(const QString &value) {
    return value.toStdString();
}

// Id128 gives 32 hex digits with no braces or hyphens.
QString newToken() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

PeerBackend::PeerBackend(std::function<Instant()> now) : _now(std::move(now)) {
    // Without an injected clock, timestamps follow the system clock in UTC.
    if (!_now)
        _now = [] { return Instant::fromDateTime(QDateTime::currentDateTimeUtc()); };
}

QString PeerBackend::nowText() const {
    return _now().toUtc().toIsoText();
}

const PeerBackend::Profile *PeerBackend::find(const QString &token) const {
    const auto it = std::find_if(_profiles.begin(), _profiles.end(), [&](const Profile &p) { return p.token == token; });
    return it == _profiles.end() ? nullptr : &*it;
}

PeerBackend::Profile *PeerBackend::find(const QString &token) {
    // Reuses the const search; casting the const away is valid because this overload is only
    // called on a non-const backend.
    return const_cast<Profile *>(std::as_const(*this).find(token));
}

PeerBackend::Profile *PeerBackend::profileFor(const HttpRequest &request) {
    const QByteArray authorization = request.header("authorization");
    if (!authorization.startsWith("Bearer "))
        return nullptr;
    return find(QString::fromUtf8(authorization.mid(7)));
}

PeerReply PeerBackend::handle(const HttpRequest &request) {
    json body = json::object();
    if (!request.body.isEmpty()) {
        // Parsing without exceptions yields a discarded value on bad JSON, which fails is_object
        // and gives 400. An empty body counts as an empty object.
        body = json::parse(request.body.constBegin(), request.body.constEnd(), nullptr, false);
        if (!body.is_object())
            return PeerReply::error(400, "Ungültige Anfrage.", "BAD_REQUEST");
    }

    const bool post = request.method == "POST";
    // Registration is the only route that needs no token.
    if (request.path == u"/api/app/profiles"_s && post)
        return registerProfile(body);

    static const QStringList authorised = {u"/api/app/sync"_s, u"/api/app/shop/purchases"_s,
                                           u"/api/app/content-reports"_s, u"/api/app/account/link"_s,
                                           u"/api/app/profile"_s};
    // Unknown paths get 404 before the token is checked, so they never answer 401.
    if (!authorised.contains(request.path))
        return PeerReply::error(404, "Nicht gefunden.", "NOT_FOUND");
    Profile *profile = profileFor(request);
    if (!profile)
        return PeerReply::error(401, "Nicht angemeldet.", "UNAUTHORIZED");

    // The profile path accepts only DELETE; each other authorised path accepts only POST.
    if (request.path == u"/api/app/profile"_s)
        return request.method == "DELETE" ? remove(*profile) : PeerReply::error(405, "Nicht erlaubt.", "METHOD");
    if (!post)
        return PeerReply::error(405, "Nicht erlaubt.", "METHOD");
    if (request.path == u"/api/app/sync"_s)
        return sync(*profile, body);
    if (request.path == u"/api/app/shop/purchases"_s)
        return purchase(*profile, body);
    if (request.path == u"/api/app/content-reports"_s)
        return report(body);
    return link(*profile, body);
}

PeerReply PeerBackend::registerProfile(const json &body) {
    const QString installationId = text(body, "installationId");
    if (installationId.isEmpty() || text(body, "platform").isEmpty())
        return PeerReply::error(400, "Ungültige Anfrage.", "BAD_REQUEST");
    Profile profile;
    // Ids come from _serial, which only this line changes, and it only grows.
    profile.id = u"profile-"_s + QString::number(++_serial);
    profile.token = newToken();
    profile.appAccountToken = QUuid::createUuid().toString(QUuid::WithoutBraces);
    profile.installationId = installationId;
    profile.balance = _startBalance;
    _profiles.push_back(profile);
    return PeerReply::json(201, {{"profileId", utf8(profile.id)},
                                 {"token", utf8(profile.token)},
                                 {"appAccountToken", utf8(profile.appAccountToken)}});
}

json PeerBackend::syncReply(const Profile &profile, json claims) {
    return {{"balance", profile.balance}, {"claims", std::move(claims)},
            {"entries", profile.entries}, {"inventory", profile.inventory}};
}

PeerReply PeerBackend::sync(Profile &profile, const json &body) {
    const auto list = body.find("claims");
    if (list == body.end() || !list->is_array())
        return PeerReply::error(400, "Ungültige Anfrage.", "BAD_REQUEST");
    json verdicts = json::array();
    for (const json &claim : *list) {
        const QString eventId = text(claim, "eventId");
        const QString rewardKey = text(claim, "rewardKey");
        const QString kind = text(claim, "kind");
        // A claim is a duplicate when its event id, or its non-empty reward key, is already in the
        // ledger. Accepted claims are appended before the next one is checked, so duplicates
        // within one request are refused as well.
        const bool known = std::any_of(profile.entries.begin(), profile.entries.end(), [&](const json &e) {
            return text(e, "eventId") == eventId || (!rewardKey.isEmpty() && text(e, "rewardKey") == rewardKey);
        });
        const auto amount = _claimAmounts.find(kind);
        // A kind with no configured amount earns 10 coins. A kind set to 0 or less is refused as
        // an unknown reward.
        const qint64 coins = amount == _claimAmounts.end() ? 10 : amount->second;
        if (known || coins <= 0 || eventId.isEmpty()) {
            verdicts.push_back({{"eventId", utf8(eventId)}, {"accepted", false},
                                {"note", known ? "Bereits gutgeschrieben." : "Unbekannte Belohnung."}});
            continue;
        }
        profile.balance += coins;
        profile.entries.push_back({{"eventId", utf8(eventId)}, {"rewardKey", utf8(rewardKey)},
                                   {"kind", utf8(kind)}, {"amount", coins}, {"reason", "Belohnung"},
                                   {"createdAt", claim.value("occurredAt", utf8(nowText()))}});
        verdicts.push_back({{"eventId", utf8(eventId)}, {"accepted", true}, {"amount", coins}});
    }
    return PeerReply::json(200, syncReply(profile, std::move(verdicts)));
}

PeerReply PeerBackend::purchase(Profile &profile, const json &body) {
    const QString requestId = text(body, "requestId");
    const QString itemId = text(body, "itemId");
    const auto expected = body.find("expectedPrice");
    if (requestId.isEmpty() || itemId.isEmpty() || expected == body.end() || !expected->is_number_integer())
        return PeerReply::error(400, "Ungültige Anfrage.", "BAD_REQUEST");
    // A repeated requestId returns the stored reply before any price or balance check, so a retry
    // never charges twice.
    if (const auto done = profile.purchasesByRequest.find(requestId); done != profile.purchasesByRequest.end())
        return PeerReply::json(200, done->second);

    const auto price = _prices.find(itemId);
    if (price == _prices.end())
        return PeerReply::error(404, "Diesen Gegenstand gibt es nicht.", "UNKNOWN_ITEM");
    // A new request is checked against the current price: expectedPrice 50 against a price of 60
    // gives 409.
    if (expected->get<qint64>() != price->second)
        return PeerReply::error(409, "Der Preis hat sich geändert.", "PRICE_CHANGED");

    const bool owned = std::any_of(profile.inventory.begin(), profile.inventory.end(), [&](const json &item) {
        return text(item, "itemId") == itemId && !item.value("revoked", false);
    });
    json reply;
    // Buying an item already owned and not revoked costs nothing and adds no ledger entry. The
    // reply is still stored under the request id.
    if (owned) {
        reply = {{"entry", nullptr}, {"balance", profile.balance}, {"inventory", profile.inventory},
                 {"alreadyOwned", true}};
    } else {
        // Error replies are never stored, so the same requestId can succeed later, for instance
        // once the balance is high enough.
        if (profile.balance < price->second)
            return PeerReply::error(409, "Nicht genug Coins.", "INSUFFICIENT");
        profile.balance -= price->second;
        const json entry = {{"eventId", utf8(QUuid::createUuid().toString(QUuid::WithoutBraces))},
                            {"kind", "purchase"}, {"amount", -price->second},
                            {"reason", "Kauf"}, {"createdAt", utf8(nowText())}};
        profile.entries.push_back(entry);
        profile.inventory.push_back({{"itemId", utf8(itemId)}, {"source", "purchase"},
                                     {"acquiredAt", utf8(nowText())}, {"revoked", false}});
        reply = {{"entry", entry}, {"balance", profile.balance}, {"inventory", profile.inventory},
                 {"alreadyOwned", false}};
    }
    profile.purchasesByRequest[requestId] = reply;
    return PeerReply::json(200, reply);
}

PeerReply PeerBackend::report(const json &body) {
    if (text(body, "id").isEmpty() || text(body, "questionId").isEmpty())
        return PeerReply::error(400, "Ungültige Meldung.", "BAD_REQUEST");
    // The report body is kept as sent, with no profile attached.
    _reports.push_back(body);
    return PeerReply::empty(204);
}

PeerReply PeerBackend::link(Profile &profile, const json &body) {
    const QString email = text(body, "email");
    const QString password = text(body, "password");
    if (!email.contains(u'@') || password.size() < 8)
        return PeerReply::error(400, "E-Mail-Adresse oder Passwort ungültig.", "INVALID_CREDENTIALS");
    profile.email = email;
    // Linking issues a new token, so the old one no longer finds this profile.
    profile.token = newToken();
    return PeerReply::json(200, {{"profileId", utf8(profile.id)},
                                 {"token", utf8(profile.token)},
                                 {"appAccountToken", utf8(profile.appAccountToken)}});
}

PeerReply PeerBackend::remove(const Profile &profile) {
    // The token is copied first because the reference points into the vector being erased from.
    const QString token = profile.token;
    std::erase_if(_profiles, [&](const Profile &p) { return p.token == token; });
    return PeerReply::empty(204);
}

std::optional<qint64> PeerBackend::balanceOf(const QString &token) const {
    const Profile *profile = find(token);
    return profile ? std::optional<qint64>(profile->balance) : std::nullopt;
}

// An unknown token is ignored here and in grantItem; balanceOf returns nullopt for one instead.
void PeerBackend::setBalance(const QString &token, qint64 coins) {
    if (Profile *profile = find(token))
        profile->balance = coins;
}

void PeerBackend::grantItem(const QString &token, const QString &itemId) {
    if (Profile *profile = find(token))
        profile->inventory.push_back({{"itemId", utf8(itemId)}, {"source", "grant"},
                                      {"acquiredAt", utf8(nowText())}, {"revoked", false}});
}

QStringList PeerBackend::ownedItems(const QString &token) const {
    QStringList out;
    if (const Profile *profile = find(token)) {
        for (const json &item : profile->inventory) {
            // Revoked items are skipped, and an item with no revoked flag counts as owned.
            if (!item.value("revoked", false))
                out.append(text(item, "itemId"));
        }
    }
    return out;
}

} // namespace lumora::peer
