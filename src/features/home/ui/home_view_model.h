#pragma once

#include "core/design/components/component_labels.h"
#include "dashboard_view_model.h"
#include "features/home/domain/home_rules.h"

#include <QtQml/qqml.h>
#include <QVariantList>
#include <QVariantMap>

namespace lumora {

/// Everything the home screen shows, as texts and figures ready to bind, and
/// its actions: navigation through the session's router, rounds through
/// `startRound`, which the screen hands to the round launcher.
class HomeViewModel : public DashboardViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subjectLabel READ subjectLabel NOTIFY changed)
    Q_PROPERTY(lumora::CoinBalanceFigures coinBalance READ coinBalance NOTIFY balanceChanged)
    Q_PROPERTY(QString changedBanner READ changedBanner NOTIFY changed)
    Q_PROPERTY(QVariantMap hero READ hero NOTIFY changed)
    Q_PROPERTY(QVariantMap examStrip READ examStrip NOTIFY changed)
    Q_PROPERTY(QVariantList statCells READ statCells NOTIFY changed)
    Q_PROPERTY(QVariantList statRows READ statRows NOTIFY changed)
    Q_PROPERTY(QVariantMap teaser READ teaser NOTIFY changed)
    Q_PROPERTY(QVariantList todayRows READ todayRows NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    Q_PROPERTY(QString instanzenzugHeading READ instanzenzugHeading CONSTANT)
    Q_PROPERTY(QString continueHeading READ continueHeading CONSTANT)
public:
    explicit HomeViewModel(QObject *parent = nullptr);

    QString subjectLabel() const { return _subjectLabel; }
    qint64 confirmedBalance() const;
    qint64 pendingBalance() const;
    /// The masthead's chip: the wallet's confirmed balance and pending sum.
    CoinBalanceFigures coinBalance() const { return coinBalanceFigures(confirmedBalance(), pendingBalance()); }
    QString changedBanner() const { return _changedBanner; }
    /// dateLine, dateSpoken, greeting, greetingOneLine, goalHeadline,
    /// goalLine, actionKind, actionLabel, actionSpoken, detail, detailSpoken,
    /// mood, moodValue (the avatar's CharacterMood).
    QVariantMap hero() const { return _hero; }
    /// title, line, spoken.
    QVariantMap examStrip() const { return _examStrip; }
    /// Each: spoken, value, suffix, caption, note, primary (bool), opens
    /// ("streak" for the cell that opens the streak calendar).
    QVariantList statCells() const { return _statCells; }
    /// Each: label, value, opens.
    QVariantList statRows() const { return _statRows; }
    /// numeral, title, line, spoken, stageCount, stageIndex, stageLengths,
    /// stageProgress (questions done in the current stage), stageFills
    /// (the filled share of each bar).
    QVariantMap teaser() const { return _teaser; }
    /// Each: target, label, value, tone ("primary", "muted", "correct"), spoken.
    QVariantList todayRows() const { return _todayRows; }
    QString footer() const { return _footer; }
    QString instanzenzugHeading() const;
    QString continueHeading() const;

    /// Runs the hero's action: resume, review, training or the daily round.
    Q_INVOKABLE void runPrimaryAction();
    /// A "Weiter lernen" row by its target ("review", "daily", "mistakes", "akten").
    Q_INVOKABLE void openRow(const QString &target);
    Q_INVOKABLE void openShop() { push(QStringLiteral("/shop")); }
    Q_INVOKABLE void openStudyPlan() { push(QStringLiteral("/lernplan")); }
    Q_INVOKABLE void openStreakCalendar() { push(QStringLiteral("/lernkalender")); }
    Q_INVOKABLE void openInstanzenzug() { push(QStringLiteral("/instanzenzug")); }

signals:
    void balanceChanged();

protected:
    void rebuild() override;
    void clear() override;

private:
    HomeAction _action;
    QString _subjectLabel;
    QString _changedBanner;
    QVariantMap _hero;
    QVariantMap _examStrip;
    QVariantList _statCells;
    QVariantList _statRows;
    QVariantMap _teaser;
    QVariantList _todayRows;
    QString _footer;
};

} // namespace lumora
