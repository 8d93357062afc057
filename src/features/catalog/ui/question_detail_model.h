#pragma once

#include "features/catalog/ui/catalog_data_source.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <functional>

namespace lumora {

/// The view model of one question's reference page: the question with its
/// parts, the solution on request, the learner's state, the favourite and
/// the personal note. One instance serves one question id: the wide layout
/// makes a new one for every selected question.
///
/// The note is saved 600 ms after its last change, and also when the view
/// model goes away (`flushNote`), so that leaving the page right after
/// typing keeps what was typed.
class QuestionDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ session WRITE setSession NOTIFY sourceChanged)
    Q_PROPERTY(lumora::CatalogDataSource *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString questionId READ questionId WRITE setQuestionId NOTIFY questionChanged)

    Q_PROPERTY(bool found READ found NOTIFY questionChanged)
    Q_PROPERTY(QString title READ title NOTIFY questionChanged)
    Q_PROPERTY(QVariantList metaPills READ metaPills NOTIFY questionChanged)
    Q_PROPERTY(QString readOnlyBanner READ readOnlyBanner NOTIFY questionChanged)
    Q_PROPERTY(QVariantMap caseStudy READ caseStudy NOTIFY questionChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY questionChanged)
    Q_PROPERTY(QVariantList options READ options NOTIFY questionChanged)
    Q_PROPERTY(QString optionsFooter READ optionsFooter NOTIFY questionChanged)
    Q_PROPERTY(QString inputLine READ inputLine NOTIFY questionChanged)
    Q_PROPERTY(bool playable READ playable NOTIFY questionChanged)
    Q_PROPERTY(QString sourceLine READ sourceLine NOTIFY questionChanged)

    Q_PROPERTY(bool solutionShown READ solutionShown NOTIFY solutionShownChanged)
    Q_PROPERTY(QString solutionHeading READ solutionHeading NOTIFY questionChanged)
    Q_PROPERTY(QStringList solutionEntries READ solutionEntries NOTIFY questionChanged)
    /// The legal panel's texts, as every page shows them (`legalInfo`).
    Q_PROPERTY(QVariantMap legal READ legal NOTIFY questionChanged)
    /// "Inhalt melden" is offered (only once the report sheet exists).
    Q_PROPERTY(bool canReport READ canReport CONSTANT)

    Q_PROPERTY(bool favorite READ favorite NOTIFY progressChanged)
    Q_PROPERTY(QString favoriteTooltip READ favoriteTooltip NOTIFY progressChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY progressChanged)
    Q_PROPERTY(QString progressLine READ progressLine NOTIFY progressChanged)
    /// The stored outcome's name ("correct", …), empty without one.
    Q_PROPERTY(QString lastOutcome READ lastOutcome NOTIFY progressChanged)
    /// The stored outcome as the integer of `Outcome`, -1 without one (for the outcome badge).
    Q_PROPERTY(int lastOutcomeValue READ lastOutcomeValue NOTIFY progressChanged)
    Q_PROPERTY(QString lastOutcomeLine READ lastOutcomeLine NOTIFY progressChanged)
    Q_PROPERTY(QString solutionChangedNote READ solutionChangedNote NOTIFY progressChanged)

    Q_PROPERTY(QString noteText READ noteText NOTIFY noteTextChanged)
    Q_PROPERTY(QString noteCounter READ noteCounter NOTIFY noteTextChanged)
    Q_PROPERTY(int noteMaxLength READ noteMaxLength CONSTANT)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)

public:
    static constexpr int kNoteMaxLength = 2000;
    static constexpr int kNoteSaveDelayMs = 600;

    explicit QuestionDetailModel(QObject *parent = nullptr);
    ~QuestionDetailModel() override;

    QObject *session() const { return _session; }
    void setSession(QObject *session);
    CatalogDataSource *source() const { return _source; }
    void setSource(CatalogDataSource *source);
    QString questionId() const { return _questionId; }
    void setQuestionId(const QString &id);

    bool found() const { return _question != nullptr; }
    QString title() const;
    QVariantList metaPills() const;
    QString readOnlyBanner() const;
    QVariantMap caseStudy() const;
    QString prompt() const;
    QVariantList options() const;
    QString optionsFooter() const;
    QString inputLine() const;
    bool playable() const;
    QString sourceLine() const;

    bool solutionShown() const { return _solutionShown; }
    QString solutionHeading() const;
    QStringList solutionEntries() const;
    QVariantMap legal() const;
    static bool canReport();

    bool favorite() const;
    QString favoriteTooltip() const;
    QString statusLabel() const;
    QString progressLine() const;
    QString lastOutcome() const;
    int lastOutcomeValue() const;
    QString lastOutcomeLine() const;
    QString solutionChangedNote() const;

    QString noteText() const { return _note; }
    QString noteCounter() const;
    int noteMaxLength() const { return kNoteMaxLength; }
    QVariantMap labels() const;

    /// A change waits for its delayed save.
    bool noteSavePending() const { return _noteDirty; }
    const QTimer &noteSaveTimer() const { return _noteTimer; }

    /// Replaces how links are opened (tests); the default is the desktop's browser.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { _openUrl = std::move(opener); }

    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void showSolution();
    /// "Diese Frage üben": a training round of exactly this question.
    Q_INVOKABLE void practise();
    Q_INVOKABLE void report();
    /// Takes the field's text, cut to 2000 characters, and (re)starts the delayed save.
    Q_INVOKABLE void setNoteText(const QString &text);
    /// Saves a waiting change now (what the delay timer does).
    Q_INVOKABLE void saveNoteNow();
    /// Called when the page goes away; a waiting change is saved, not dropped.
    Q_INVOKABLE void flushNote() { saveNoteNow(); }
    /// Opens the question's source link, only an http or https one; false when refused.
    Q_INVOKABLE bool openSource();

signals:
    void sourceChanged();
    void questionChanged();
    void solutionShownChanged();
    void progressChanged();
    void noteTextChanged();
    /// "Diese Frage üben": a `QuizConfig` as its stored JSON text, for `startQuiz`.
    void startRoundRequested(const QString &configJson);
    /// "Inhalt melden": the integrator opens the report sheet for this question.
    void reportRequested(const QString &questionId);

private:
    void resolve();
    void loadNote();
    QuestionProgress currentProgress() const;

    QPointer<QObject> _session;
    QPointer<CatalogDataSource> _source;
    QList<QMetaObject::Connection> _sourceConnections;
    QString _questionId;
    std::shared_ptr<const Catalog> _catalog;
    const Question *_question = nullptr;
    bool _solutionShown = false;
    bool _noteLoaded = false;
    bool _noteDirty = false;
    QString _note;
    QTimer _noteTimer;
    std::function<bool(const QUrl &)> _openUrl;
};

} // namespace lumora
