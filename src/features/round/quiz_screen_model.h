#pragma once

#include "features/quiz/application/quiz_controller.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <functional>

namespace lumora {

class AppSession;
class Question;
class RoundServices;

/// What the round page shows beyond the controller's own values: the
/// question block, the answer cards, the ordering rows, the text answer's
/// decoration, the solution, the feedback panel, the bottom bar, the
/// progress strip and the exam overview, all as ready texts and flags. It
/// also carries out the page's own duties: the effects after an answer and
/// a finish, the way to the result, closing the page, the duel clock on
/// leaving and returning to the app.
class QuizScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString sessionId READ sessionId WRITE setSessionId NOTIFY sessionChanged)
    Q_PROPERTY(lumora::QuizController *controller READ controller NOTIFY sessionChanged)
    Q_PROPERTY(QVariantMap question READ question NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(QVariantList orderingRows READ orderingRows NOTIFY changed)
    Q_PROPERTY(QVariantMap textInput READ textInput NOTIFY changed)
    Q_PROPERTY(QVariantMap solution READ solution NOTIFY changed)
    /// The panel after an answer: headline, color, mood (the avatar's
    /// `CharacterMood` value), detail, coins, showGivenAnswer, givenAnswer,
    /// showSolution, legal (`legalInfo`).
    Q_PROPERTY(QVariantMap feedback READ feedback NOTIFY changed)
    /// The learner's worn avatar, shown beside the verdict.
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY changed)
    /// "Inhalt melden" is offered (only once the report sheet exists).
    Q_PROPERTY(bool canReport READ canReport CONSTANT)
    Q_PROPERTY(QVariantMap bottomBar READ bottomBar NOTIFY changed)
    Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)
    Q_PROPERTY(QVariantList overviewCells READ overviewCells NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString progressSpoken READ progressSpoken NOTIFY changed)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY changed)
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    Q_PROPERTY(double titleSpacing READ titleSpacing NOTIFY changed)
    Q_PROPERTY(bool answerEnabled READ answerEnabled NOTIFY changed)
    Q_PROPERTY(bool showFeedback READ showFeedback NOTIFY changed)
    Q_PROPERTY(bool exam READ exam NOTIFY changed)
    Q_PROPERTY(bool exitDiscards READ exitDiscards NOTIFY changed)
    Q_PROPERTY(bool showTimeBand READ showTimeBand NOTIFY changed)
    Q_PROPERTY(QString timeBand READ timeBand NOTIFY timeChanged)
    Q_PROPERTY(QString timeBandSpoken READ timeBandSpoken NOTIFY timeChanged)
    Q_PROPERTY(QString catalogBanner READ catalogBanner CONSTANT)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)

public:
    explicit QuizScreenModel(QObject *parent = nullptr);
    ~QuizScreenModel() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    QString sessionId() const { return _sessionId; }
    void setSessionId(const QString &id);
    QuizController *controller() const { return _controller; }

    QVariantMap question() const;
    QVariantList cards() const;
    QVariantList orderingRows() const;
    QVariantMap textInput() const;
    QVariantMap solution() const;
    QVariantMap feedback() const;
    QString avatarId() const;
    static bool canReport();
    QVariantMap bottomBar() const;
    QVariantList segments() const;
    QVariantList overviewCells() const;
    QString progressText() const;
    QString progressSpoken() const;
    double progressValue() const;
    QString titleText() const;
    double titleSpacing() const;
    /// The current question takes entries.
    bool answerEnabled() const;
    /// Marks and the panel after an answer; never in an exam.
    bool showFeedback() const;
    bool exam() const;
    /// The exit dialog's last button discards the round.
    bool exitDiscards() const;
    bool showTimeBand() const;
    QString timeBand() const;
    QString timeBandSpoken() const;
    QString catalogBanner() const;
    static QVariantMap labels();

    /// A tapped option: the selection click and sound, then the choice.
    Q_INVOKABLE void chooseOption(const QString &answerId);
    Q_INVOKABLE void chooseNone();
    Q_INVOKABLE void moveItem(int from, int to);
    /// The main button of the bottom bar, by its action name.
    Q_INVOKABLE void primaryAction();
    /// The text field's Enter: checks the answer, except in an exam.
    Q_INVOKABLE void submitFromKeyboard();
    /// 0: later, 1: end.
    Q_INVOKABLE void exitWith(int choice);
    Q_INVOKABLE void setAppActive(bool active);
    /// The legal panel's link: opens the question's source, only an http or
    /// https one; false when refused.
    Q_INVOKABLE bool openSource();
    Q_INVOKABLE void report();

    /// Replaces how links are opened (tests); the default is the desktop's browser.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { _openUrl = std::move(opener); }

signals:
    void sessionChanged();
    void changed();
    void timeChanged();
    /// The answer was graded and its panel is to be scrolled into view.
    void revealFeedback();
    /// An action failed; shown in a snack bar.
    void message(const QString &text);
    /// "Inhalt melden": the integrator opens the report sheet for this question.
    void reportRequested(const QString &questionId);

private:
    void attach();
    void onStateChanged();
    void onGraded(const QString &outcome);
    void onResultReady();
    void openResult();
    const Question *currentQuestion() const;
    bool isPhase(QuizController::Phase phase) const;

    QPointer<AppSession> _session;
    QPointer<RoundServices> _services;
    QString _sessionId;
    QPointer<QuizController> _controller;
    bool _resultOpened = false;
    bool _timerResumed = false;
    std::function<bool(const QUrl &)> _openUrl;
};

} // namespace lumora
