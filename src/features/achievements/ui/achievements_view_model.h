#pragma once

#include "core/time/instant.h"
#include "data/db/watch.h"
#include "features/achievements/domain/achievement_stats.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

#include <memory>

namespace lumora {

class AppSession;

/// The achievements page "Erfolge": the counter line and one card per
/// definition, from the stored unlocks (watched) and the counters (gathered
/// again whenever the stored question progress changes).
class AchievementsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString counterLine READ counterLine NOTIFY changed)
    /// Each: id, title, description, icon, unlocked, unlockedLine, progress, progressLine.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    explicit AchievementsViewModel(QObject *parent = nullptr);
    ~AchievementsViewModel() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    void setSession(AppSession *session);

    QString title() const;
    QString counterLine() const { return _counterLine; }
    QVariantList cards() const { return _cards; }

    /// An unlocked card was tapped: announces its certificate with the
    /// stored unlock time; a locked one does nothing.
    Q_INVOKABLE void openCertificate(const QString &achievementId);
    Q_INVOKABLE void back();

signals:
    void sessionChanged();
    void changed();
    /// The certificate of that achievement is to be shown, dated `unlockedAt`.
    void certificateRequested(const QString &achievementId, const QDateTime &unlockedAt);

private:
    void refreshStats();
    void rebuild();

    QPointer<AppSession> _session;
    QList<QMetaObject::Connection> _connections;
    std::unique_ptr<db::Watch<QMap<QString, Instant>>> _unlocked;
    AchievementStats _stats;
    /// Bumped per request, so that a late answer of an older one is dropped.
    int _statsRequest = 0;
    QString _counterLine;
    QVariantList _cards;
};

} // namespace lumora
