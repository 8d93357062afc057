#pragma once

#include "features/economy/domain/reward_config.h"
#include "features/sync/application/sync_status.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

/// The texts of the account page that follow its state.
namespace account_texts {
/// The first 8 characters of an id, then "…"; a shorter id whole, then "…".
QString shortId(const QString &id);
/// "Gastprofil (nur auf diesem Gerät)" without credentials, else "Gastprofil mit Serversicherung".
QString profileKind(bool hasCredentials);
QString localIdLine(const QString &localProfileId);
QString serverIdLine(const QString &serverProfileId);
/// "Status: " and the status's message, or the plain name of its phase.
QString statusLine(const SyncStatus &status);
/// The status line without a server: the not-configured message.
QString notConfiguredStatusLine();
/// "Mit einem bestehenden Lumora-Konto (<domain>) kannst du …".
QString linkIntro(const QString &webDomain);
QString linkedMessage();
/// A linking that failed for a reason no backend or store error words:
/// "Verknüpfen fehlgeschlagen: " and the cause, or "Verknüpfen fehlgeschlagen."
/// without one.
QString linkFailedMessage(const QString &cause);
} // namespace account_texts

/// One question of the help page with its answer.
struct HelpEntry {
    QString question;
    QString answer;
};

/// One row of the licences page's production assets.
struct AssetRow {
    QString title;
    QString origin;
    QString rights;
};

namespace help_texts {
/// The coin rules, every number from the reward configuration; "Coin" and
/// "Coins" stay as written whatever the numbers are.
QString coinRules(const RewardConfig &rewards);
/// The entries in page order, the coin rules filled in.
QList<HelpEntry> entries(const RewardConfig &rewards);
} // namespace help_texts

namespace legal_texts {
/// The catalog's legal notice followed by the app's own notice.
QString contentNotice(const QString &catalogLegalNotice);
/// The four bullet lines, joined by line breaks.
QString dataProcessing();
/// "App 1.0.0 (42)", or "App –" while the version is unknown.
QString versionLine(const std::optional<QString> &version, const QString &build);
QString catalogLine(const QString &catalogVersion, const QString &importedOn);
QString schemaLine();
/// The production assets in page order.
QList<AssetRow> assetRows();
} // namespace legal_texts

} // namespace lumora
