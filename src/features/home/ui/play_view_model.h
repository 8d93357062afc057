#pragma once

#include "dashboard_view_model.h"
#include "features/home/domain/play_rules.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

/// Everything the play tab shows: the next-step block, the mode tiles and
/// the Akten row, with their actions.
class PlayViewModel : public DashboardViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap nextUp READ nextUp NOTIFY changed)
    Q_PROPERTY(QVariantList todayTiles READ todayTiles NOTIFY changed)
    Q_PROPERTY(QVariantList practiceTiles READ practiceTiles NOTIFY changed)
    Q_PROPERTY(QVariantMap akten READ akten NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString todayHeading READ todayHeading CONSTANT)
    Q_PROPERTY(QString practiceHeading READ practiceHeading CONSTANT)
    Q_PROPERTY(QString aktenHeading READ aktenHeading CONSTANT)
public:
    using DashboardViewModel::DashboardViewModel;

    /// action ("resume", "review", "daily", "mistakes", "none"), allDone,
    /// kicker, title, text, textSpoken, button, buttonSpoken, note, noteSpoken, allDoneLine.
    QVariantMap nextUp() const { return _nextUpMap; }
    /// Each tile: target, icon, title, gridTitle (the title in the two-column
    /// grid), subtitle, tone ("normal", "muted", "accent"), spoken, hasBadge,
    /// badgeText, badgeStyle ("coin", "done", "primary", "muted", "outline"), badgeCheck.
    QVariantList todayTiles() const { return _todayTiles; }
    QVariantList practiceTiles() const { return _practiceTiles; }
    /// visible, title, squares (list of bool), figures, spoken.
    QVariantMap akten() const { return _akten; }
    QString title() const;
    QString todayHeading() const;
    QString practiceHeading() const;
    QString aktenHeading() const;

    Q_INVOKABLE void runNextUp();
    /// A tile by its target ("daily", "review", "training", "mistakes", "exam", "duel").
    Q_INVOKABLE void openTile(const QString &target);
    Q_INVOKABLE void openAkten() { go(QStringLiteral("/spielen/akten")); }
    Q_INVOKABLE void continueTraining() { go(QStringLiteral("/spielen/einrichten/training")); }

protected:
    void rebuild() override;
    void clear() override;

private:
    PlayNextUp _nextUp;
    QVariantMap _nextUpMap;
    QVariantList _todayTiles;
    QVariantList _practiceTiles;
    QVariantMap _akten;
};

} // namespace lumora
