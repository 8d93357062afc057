#pragma once

#include <QObject>
#include <QtQml/qqml.h>
#include <QVariantList>
#include <QVariantMap>

namespace lumora {

class AppSession;
class HomeInputs;

/// Everything the home screen shows, as texts and figures ready to bind, and
/// its actions: navigation through the session's router, rounds through
/// `startRound`, which the screen hands to the round launcher.
class HomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The running app's session (an AppSession).
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(bool hasSubject READ hasSubject NOTIFY changed)
    Q_PROPERTY(QString subjectLabel READ subjectLabel NOTIFY changed)
    Q_PROPERTY(qint64 confirmedBalance READ confirmedBalance NOTIFY changed)
    Q_PROPERTY(qint64 pendingBalance READ pendingBalance NOTIFY changed)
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
    ~HomeViewModel() override;

    AppSession *session() const { return _session; }
    void setSession(AppSession *session);
    QObject *sessionObject() const;
    void setSessionObject(QObject *session);

    bool hasSubject() const;
    QString subjectLabel() const;
    qint64 confirmedBalance() const;
    qint64 pendingBalance() const;
    QString changedBanner() const;
    /// dateLine, dateSpoken, greeting, greetingOneLine, goalHeadline,
    /// goalLine, actionKind, actionLabel, actionSpoken, detail, detailSpoken,
    /// mood, moodValue (the avatar's CharacterMood).
    QVariantMap hero() const;
    /// title, line, spoken.
    QVariantMap examStrip() const;
    /// Each: spoken, value, suffix, caption, note, primary (bool), opens
    /// ("streak" for the cell that opens the streak calendar).
    QVariantList statCells() const;
    /// Each: label, value, opens.
    QVariantList statRows() const;
    /// numeral, title, line, spoken, stageCount, stageIndex, stageLengths,
    /// stageProgress (questions done in the current stage), stageFills
    /// (the filled share of each bar).
    QVariantMap teaser() const;
    /// Each: target, label, value, tone ("primary", "muted", "correct"), spoken.
    QVariantList todayRows() const;
    QString footer() const;
    QString instanzenzugHeading() const;
    QString continueHeading() const;

    /// Runs the hero's action: resume, review, training or the daily round.
    Q_INVOKABLE void runPrimaryAction();
    /// A "Weiter lernen" row by its target ("review", "daily", "mistakes", "akten").
    Q_INVOKABLE void openRow(const QString &target);
    Q_INVOKABLE void openShop();
    Q_INVOKABLE void openStudyPlan();
    Q_INVOKABLE void openStreakCalendar();
    Q_INVOKABLE void openInstanzenzug();

signals:
    void sessionChanged();
    void changed();
    /// A round to start, as stored QuizConfig JSON.
    void startRound(const QString &configJson);

private:
    void startDaily();

    AppSession *_session = nullptr;
    HomeInputs *_inputs = nullptr;
};

} // namespace lumora
