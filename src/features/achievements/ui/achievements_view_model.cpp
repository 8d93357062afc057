/*
 * QML model of the achievements page. Binding a session sets up two inputs. A watch on the
 * achievements table supplies the unlock map. Changes to the session's progress map trigger a new
 * gathering of counters on the database worker. Both inputs end in rebuild, which regenerates the
 * counter line and the card maps and emits changed. A request counter throws away results of stats
 * requests that a newer one has replaced. openCertificate passes on the stored unlock time for
 * unlocked cards only.
 */
#include "achievements_view_model.h"

#include "app/session/app_session.h"
#include "core/util/uuid_source.h"
#include "features/achievements/data/achievement_service.h"
#include "features/achievements/domain/achievement_views.h"
#include "features/economy/data/ledger_repository.h"

#include <QDebug>
#include <QFuture>
#include <QTimeZone>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// Falls back to a fixed named zone when the system zone is invalid, so unlock dates always have a
// zone to be converted into.
QTimeZone deviceZone() {
    const QTimeZone system = QTimeZone::systemTimeZone();
    return system.isValid() ? system : QTimeZone("Europe/Vienna");
}

} // namespace

// Building once here means the properties already hold the empty state before any session arrives:
// no unlocks, 0 coins, and every card locked with progress taken from default stats.
AchievementsViewModel::AchievementsViewModel(QObject *parent) : QObject(parent) { rebuild(); }

AchievementsViewModel::~AchievementsViewModel() = default;

QObject *AchievementsViewModel::sessionObject() const { return _session; }
void AchievementsViewModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

void AchievementsViewModel::setSession(AppSession *session) {
    // Setting the same session again is a no-op, so it neither rebuilds nor emits sessionChanged.
    if (session == _session)
        return;
    // Tears down everything tied to the old session first. Bumping _statsRequest makes any answer
    // still pending for the old session fail the check in refreshStats.
    for (const QMetaObject::Connection &c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _unlocked.reset();
    _stats = achievement_views::emptyStats();
    ++_statsRequest;
    _session = session;
    if (_session) {
        // The watch reruns the unlock query whenever the achievements table changes. Its
        // connection is not stored in _connections because it goes away with the watch object when
        // _unlocked is reset.
        _unlocked = _session->database().watch<QMap<QString, Instant>>(
            {std::string(db::Achievements::name)}, [](db::Db &db) { return AchievementService::unlocked(db); });
        connect(_unlocked.get(), &db::WatchBase::changed, this, &AchievementsViewModel::rebuild);
        _connections << connect(&_session->progressMap(), &db::WatchBase::changed, this,
                                &AchievementsViewModel::refreshStats);
        // Gathers the counters at once instead of waiting for the first change to the progress
        // map.
        refreshStats();
    }
    rebuild();
    emit sessionChanged();
}

void AchievementsViewModel::refreshStats() {
    if (!_session)
        return;
    // Each call takes a new number. Only a result whose number is still the latest gets applied.
    const int request = ++_statsRequest;
    const BootData &boot = _session->boot();
    const Clock &clock = _session->clock();
    const RewardRules &rules = _session->rewardRules();
    // The query runs on the database worker; the result comes back to this object through then,
    // and failures are logged in onFailed.
    _session->database()
        .run([catalog = boot.catalog, &clock, &rules](db::Db &db) {
            // Gathering the counters writes nothing, so no id is ever drawn.
            RandomUuidSource uuids;
            LedgerRepository ledger(db, clock, uuids);
            return AchievementService(db, clock, *catalog, ledger, rules, uuids).stats();
        })
        .then(this,
              [this, request](const AchievementStats &stats) {
                  // For example, if requests 5 and 6 are both pending and 5 answers last, its
                  // stats are ignored because _statsRequest is already 6.
                  if (request != _statsRequest)
                      return;
                  _stats = stats;
                  rebuild();
              })
        .onFailed(this, [](const std::exception &error) {
            // The last counters (or the empty ones) stay in use.
            qWarning() << "Erfolge: Zähler nicht lesbar:" << error.what();
        });
}

QString AchievementsViewModel::title() const { return achievement_views::title(); }

void AchievementsViewModel::rebuild() {
    // With no watch, an empty map is used, so every card shows as locked.
    const QMap<QString, Instant> unlocked = _unlocked ? _unlocked->value() : QMap<QString, Instant>();
    // Without a session, the counter line shows 0 coins.
    const int coins = _session ? _session->boot().economy.rewards.achievement : 0;
    _counterLine = achievement_views::counterLine(unlocked, coins);
    _cards.clear();
    for (const AchievementCardView &c : achievement_views::cards(unlocked, _stats, deviceZone()))
        _cards << QVariantMap{{u"id"_s, c.id},
                              {u"title"_s, c.title},
                              {u"description"_s, c.description},
                              {u"icon"_s, c.icon},
                              {u"unlocked"_s, c.unlocked},
                              {u"unlockedLine"_s, c.unlockedLine},
                              {u"progress"_s, c.progress},
                              {u"progressLine"_s, c.progressLine}};
    emit changed();
}

void AchievementsViewModel::openCertificate(const QString &achievementId) {
    if (!_unlocked)
        return;
    // The lookup uses the current value of the watch. Unknown ids and locked ids emit nothing.
    const auto at = _unlocked->value().constFind(achievementId);
    if (at != _unlocked->value().cend())
        emit certificateRequested(achievementId, at->toDateTime());
}

void AchievementsViewModel::back() {
    // Goes back in the navigation stack. When pop reports that there is nothing to go back to, it
    // navigates to the profile route instead.
    if (_session && !_session->router()->pop())
        _session->router()->go(u"/profil"_s);
}

} // namespace lumora
