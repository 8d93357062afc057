#pragma once

#include "features/quiz/domain/quiz_config.h"
#include "setup_model_base.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <optional>

namespace lumora {

class AppSession;

/// The round setup page of one mode: the configuration being prepared, the
/// chips of sections, size, time and duel rules, the mode's notes, the
/// duel's best result and how many questions the choice yields now. It
/// starts the round through its `RoundLauncher` and writes nothing itself.
/// The page sets `session`, `mode` and the route's question list; the
/// starting configuration is made once when the element is complete.
class QuizSetupModel : public SetupModelBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mode READ modeName WRITE setModeName NOTIFY changed)
    /// The route's question list; an empty list means none.
    Q_PROPERTY(QStringList questionIds READ questionIds WRITE setQuestionIds NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QVariantList notes READ notes NOTIFY changed)
    Q_PROPERTY(bool showSections READ showSections NOTIFY changed)
    Q_PROPERTY(QVariantList sectionChips READ sectionChips NOTIFY changed)
    Q_PROPERTY(bool showSize READ showSize NOTIFY changed)
    Q_PROPERTY(QVariantList sizeChips READ sizeChips NOTIFY changed)
    Q_PROPERTY(bool showTime READ showTime NOTIFY changed)
    Q_PROPERTY(QVariantList timeChips READ timeChips NOTIFY changed)
    Q_PROPERTY(bool isDuel READ isDuel NOTIFY changed)
    Q_PROPERTY(QVariantList presetChips READ presetChips NOTIFY changed)
    Q_PROPERTY(QString duelRecord READ duelRecord NOTIFY changed)
    Q_PROPERTY(int available READ available NOTIFY changed)
    Q_PROPERTY(QString availabilityText READ availabilityText NOTIFY changed)
    Q_PROPERTY(bool nothingAvailable READ nothingAvailable NOTIFY changed)
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(bool showToTraining READ showToTraining NOTIFY changed)
    Q_PROPERTY(QString nextDue READ nextDue NOTIFY changed)
    Q_PROPERTY(QString configJson READ configJson NOTIFY changed)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)

public:
    explicit QuizSetupModel(QObject *parent = nullptr);
    ~QuizSetupModel() override;

    QString modeName() const;
    void setModeName(const QString &name);
    QStringList questionIds() const { return _questionIds.value_or(QStringList{}); }
    void setQuestionIds(const QStringList &ids);

    /// Makes the starting configuration now (done once on completion).
    void initialise();
    const std::optional<QuizConfig> &config() const { return _config; }

    QString title() const;
    QString icon() const;
    QString description() const;
    /// Each note: text, icon.
    QVariantList notes() const;
    bool showSections() const;
    /// Each chip: key, label, selected.
    QVariantList sectionChips() const;
    bool showSize() const;
    /// Each chip: value, label, selected.
    QVariantList sizeChips() const;
    bool showTime() const;
    QVariantList timeChips() const;
    bool isDuel() const;
    /// Each chip: index, label, selected.
    QVariantList presetChips() const;
    QString duelRecord() const;
    int available() const { return _available; }
    QString availabilityText() const;
    bool nothingAvailable() const { return _available == 0; }
    QString startLabel() const;
    bool canStart() const { return _available > 0 && !busy(); }
    bool showToTraining() const;
    /// The review's hint when nothing is due; empty otherwise.
    QString nextDue() const;
    QString configJson() const;
    static QVariantMap labels();

    Q_INVOKABLE void toggleSection(const QString &key);
    Q_INVOKABLE void setSize(int size);
    Q_INVOKABLE void setMinutes(int minutes);
    Q_INVOKABLE void choosePreset(int index);
    Q_INVOKABLE void start();
    /// "Zum freien Training": the training setup in place of this page.
    Q_INVOKABLE void openTraining();
    Q_INVOKABLE void back();

private:
    void attachSession() override;
    void completed() override;
    void setConfig(QuizConfig config);
    void recount();
    QuizMode mode() const { return _mode; }

    QuizMode _mode = QuizMode::training;
    std::optional<QStringList> _questionIds;
    std::optional<QuizConfig> _config;
    int _available = 0;
};

} // namespace lumora
