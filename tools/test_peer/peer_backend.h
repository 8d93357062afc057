#pragma once

#include "core/time/instant.h"
#include "test_peer/http_request.h"
#include "test_peer/peer_reply.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace lumora::peer {

/// The server side of the economy protocol, kept in memory: profiles with
/// balance, entries and inventory, claim verdicts, priced purchases with
/// "INSUFFICIENT", content reports, account links and profile deletion.
/// Knows nothing of sockets, so it can be driven directly.
class PeerBackend {
public:
    explicit PeerBackend(std::function<Instant()> now = {});

    PeerReply handle(const HttpRequest &request);

    /// Coins a new profile starts with (0 unless set).
    void setStartBalance(qint64 coins) { _startBalance = coins; }
    void setPrice(const QString &itemId, qint64 price) { _prices[itemId] = price; }
    /// Coins an accepted claim of that kind earns (10 unless set; 0 refuses the kind).
    void setClaimAmount(const QString &kind, qint64 amount) { _claimAmounts[kind] = amount; }

    int profileCount() const { return int(_profiles.size()); }
    std::optional<qint64> balanceOf(const QString &token) const;
    void setBalance(const QString &token, qint64 coins);
    /// Adds an item to the profile's inventory as the server's own grant.
    void grantItem(const QString &token, const QString &itemId);
    QStringList ownedItems(const QString &token) const;
    const std::vector<nlohmann::json> &contentReports() const { return _reports; }

private:
    struct Profile {
        QString id;
        QString token;
        QString appAccountToken;
        QString installationId;
        std::optional<QString> email;
        qint64 balance = 0;
        std::vector<nlohmann::json> entries;
        std::vector<nlohmann::json> inventory;
        std::map<QString, nlohmann::json> purchasesByRequest;
    };

    Profile *profileFor(const HttpRequest &request);
    const Profile *find(const QString &token) const;
    Profile *find(const QString &token);
    QString nowText() const;

    PeerReply registerProfile(const nlohmann::json &body);
    PeerReply sync(Profile &profile, const nlohmann::json &body);
    PeerReply purchase(Profile &profile, const nlohmann::json &body);
    PeerReply report(const nlohmann::json &body);
    PeerReply link(Profile &profile, const nlohmann::json &body);
    PeerReply remove(const Profile &profile);

    static nlohmann::json syncReply(const Profile &profile, nlohmann::json claims);

    std::function<Instant()> _now;
    std::vector<Profile> _profiles;
    std::map<QString, qint64> _prices;
    std::map<QString, qint64> _claimAmounts;
    std::vector<nlohmann::json> _reports;
    qint64 _startBalance = 0;
    int _serial = 0;
};

} // namespace lumora::peer
