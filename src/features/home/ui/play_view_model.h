#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

class AppSession;
class HomeInputs;

/// Everything the play tab shows: the next-step block, the mode tiles and
/// the Akten row, with their actions.
class PlayViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The running app's session (an AppSession).
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(bool hasSubject READ hasSubject NOTIFY changed)
    Q_PROPERTY(QVariantMap nextUp READ nextUp NOTIFY changed)
    Q_PROPERTY(QVariantList todayTiles READ todayTiles NOTIFY changed)
    Q_PROPERTY(QVariantList practiceTiles READ practiceTiles NOTIFY changed)
    Q_PROPERTY(QVariantMap akten READ akten NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString todayHeading READ todayHeading CONSTANT)
    Q_PROPERTY(QString practiceHeading READ practiceHeading CONSTANT)
    Q_PROPERTY(QString aktenHeading READ aktenHeading CONSTANT)
public:
    explicit PlayViewModel(QObject *parent = nullptr);
    ~PlayViewModel() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);

    bool hasSubject() const;
    /// action ("resume", "review", "daily", "mistakes", "none"), allDone,
    /// kicker, title, text, textSpoken, button, buttonSpoken, note, noteSpoken, allDoneLine.
    QVariantMap nextUp() const;
    /// Each tile: target, icon, title, shortTitle, subtitle, tone ("normal",
    /// "muted", "accent"), spoken, hasBadge, badgeText, badgeStyle ("coin",
    /// "done", "primary", "muted", "outline"), badgeCheck.
    QVariantList todayTiles() const;
    QVariantList practiceTiles() const;
    /// visible, title, squares (list of bool), figures, spoken.
    QVariantMap akten() const;
    QString title() const;
    QString todayHeading() const;
    QString practiceHeading() const;
    QString aktenHeading() const;

    /// Whether the tiles stand in two columns.
    Q_INVOKABLE static bool tilesInGrid(qreal availableWidth, qreal textScale);

    Q_INVOKABLE void runNextUp();
    /// A tile by its target ("daily", "review", "training", "mistakes", "exam", "duel").
    Q_INVOKABLE void openTile(const QString &target);
    Q_INVOKABLE void openAkten();
    Q_INVOKABLE void continueTraining();

signals:
    void sessionChanged();
    void changed();
    /// A round to start, as stored QuizConfig JSON.
    void startRound(const QString &configJson);

private:
    void startDaily();
    QVariantList tiles(bool today) const;

    AppSession *_session = nullptr;
    HomeInputs *_inputs = nullptr;
};

} // namespace lumora
