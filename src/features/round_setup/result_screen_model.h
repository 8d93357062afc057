#pragma once

#include "features/quiz/application/session_summary.h"
#include "character_stage_controller.h"
#include "result_sounds.h"
#include "result_view.h"
#include "round_launcher.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <memory>

namespace lumora {

class AppSession;
class QuizController;

/// The result page of a finished round: the state from the round's
/// controller (the same one the round page used), the verdict, the summary
/// strip and rows, the mode's block, the certificates, the ways on and the
/// review list, as ready texts. On the first summary it sets off the
/// celebration once: confetti and a coin burst on the stage (not with
/// reduced motion) and the stamp and unlock sounds at their delays.
class ResultScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString sessionId READ sessionId WRITE setSessionId NOTIFY sessionChanged)
    /// The stage the celebration drives.
    Q_PROPERTY(lumora::CharacterStageController *stage READ stage WRITE setStage NOTIFY stageChanged)
    Q_PROPERTY(lumora::RoundLauncher *launcher READ launcher CONSTANT)
    /// "loading", "error", "pending" (no summary yet) or "result".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY changed)
    /// The mood as the avatar module's `CharacterMood` value.
    Q_PROPERTY(int mood READ mood NOTIFY changed)
    Q_PROPERTY(QString stageLabel READ stageLabel NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
    Q_PROPERTY(QString verdict READ verdict NOTIFY changed)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY changed)
    /// Each: figure, suffix, caption, spoken, coin.
    Q_PROPERTY(QVariantList stripCells READ stripCells NOTIFY changed)
    /// Each: label, value, tone ("normal", "partial", "wrong", "correct", "coin").
    Q_PROPERTY(QVariantList stripRows READ stripRows NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    /// "exam", "duel", "akte" or "".
    Q_PROPERTY(QString block READ block NOTIFY changed)
    /// title, progress (0 … 1), text, note.
    Q_PROPERTY(QVariantMap exam READ exam NOTIFY changed)
    /// newRecord, icon, text.
    Q_PROPERTY(QVariantMap duel READ duel NOTIFY changed)
    /// stampLabel, faded, animate, text.
    Q_PROPERTY(QVariantMap akte READ akte NOTIFY changed)
    /// Each: id, kicker, title, description, button, accessible.
    Q_PROPERTY(QVariantList certificates READ certificates NOTIFY changed)
    /// "Urkunde ansehen" is offered (only once the certificate page exists).
    Q_PROPERTY(bool canShowCertificate READ canShowCertificate CONSTANT)
    /// Empty without questions to repeat.
    Q_PROPERTY(QString repeatLabel READ repeatLabel NOTIFY changed)
    Q_PROPERTY(bool offersSameAgain READ offersSameAgain NOTIFY changed)
    Q_PROPERTY(bool offersAkte READ offersAkte NOTIFY changed)
    /// Each: questionId, prompt, outcome (the quiz domain's integer),
    /// answerLine, solution ({heading, entries}), legal (`legalInfo`).
    Q_PROPERTY(QVariantList reviewItems READ reviewItems NOTIFY changed)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)

public:
    explicit ResultScreenModel(QObject *parent = nullptr);
    ~ResultScreenModel() override;

    void classBegin() override {}
    void componentComplete() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    QString sessionId() const { return _sessionId; }
    void setSessionId(const QString &id);
    CharacterStageController *stage() const { return _stage; }
    void setStage(CharacterStageController *stage);
    RoundLauncher *launcher() const { return _launcher; }
    /// The celebration's sounds; null plays through the session's effects.
    /// `sounds` must outlive this object.
    void setSounds(ResultSounds *sounds) { _sounds = sounds; }
    /// Whether the celebration has been scheduled.
    bool celebrated() const { return _celebrated; }

    QString status() const;
    QString errorText() const;
    QString title() const;
    QString avatarId() const;
    int mood() const;
    QString stageLabel() const;
    bool reducedMotion() const;
    QString verdict() const;
    QString scoreLine() const;
    QVariantList stripCells() const;
    QVariantList stripRows() const;
    QVariantList rows() const;
    QString block() const;
    QVariantMap exam() const;
    QVariantMap duel() const;
    QVariantMap akte() const;
    QVariantList certificates() const;
    static bool canShowCertificate() { return ResultView::kCertificatePageAvailable; }
    QString repeatLabel() const;
    bool offersSameAgain() const;
    bool offersAkte() const;
    QVariantList reviewItems() const;
    static QVariantMap labels();

    Q_INVOKABLE static bool stripStacked(double textScale);
    Q_INVOKABLE void repeatMistakes();
    Q_INVOKABLE void sameAgain();
    Q_INVOKABLE void openAkte();
    /// "Fertig" and the close action: back to the start.
    Q_INVOKABLE void done();
    /// "Urkunde ansehen": announces the certificate with the clock's time.
    Q_INVOKABLE void openCertificate(const QString &achievementId);
    Q_INVOKABLE void openSource(const QString &questionId);

signals:
    void sessionChanged();
    void stageChanged();
    void changed();
    /// The certificate of an achievement is to be shown, dated `at`.
    void certificateRequested(const QString &achievementId, const QDateTime &at);

private:
    void attach();
    void onStateChanged();
    void celebrate(const SessionSummary &summary);
    ResultSounds &sounds();
    const SessionSummary *summary() const;

    QPointer<AppSession> _session;
    QString _sessionId;
    QPointer<QuizController> _controller;
    QPointer<CharacterStageController> _stage;
    RoundLauncher *_launcher;
    ResultSounds *_sounds = nullptr;
    SilentResultSounds _silent;
    std::unique_ptr<SessionResultSounds> _sessionSounds;
    bool _complete = false;
    bool _celebrated = false;
};

} // namespace lumora
