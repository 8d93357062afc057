#pragma once

#include "data/db/watch.h"
#include "features/quiz/domain/quiz_config.h"
#include "features/training/domain/training_form.h"
#include "setup_model_base.h"
#include "topic_picker_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <memory>
#include <optional>

namespace lumora {

class AppSession;

/// The free-training page: the configuration being edited, with the quick
/// starts, the setting rows, the only-new switch, the size stepper, the
/// start bar and the two choice sheets all computed from a fresh
/// `TrainingSetup` on every change. Rounds start through its `RoundLauncher`.
class TrainingSetupModel : public SetupModelBase {
    Q_OBJECT
    QML_ELEMENT
    /// Each: index, heading, label, accessible, inverted.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY changed)
    Q_PROPERTY(bool showIntro READ showIntro NOTIFY changed)
    Q_PROPERTY(QString singleChoiceNote READ singleChoiceNote NOTIFY changed)
    /// Each row: visible, label, value, accessible.
    Q_PROPERTY(QVariantMap sectionRow READ sectionRow NOTIFY changed)
    Q_PROPERTY(QVariantMap topicRow READ topicRow NOTIFY changed)
    Q_PROPERTY(QVariantMap difficultyRow READ difficultyRow NOTIFY changed)
    /// title, subtitle, checked, enabled.
    Q_PROPERTY(QVariantMap onlyNew READ onlyNew NOTIFY changed)
    /// label, text, announcement, minusEnabled, plusEnabled.
    Q_PROPERTY(QVariantMap size READ size NOTIFY changed)
    /// title, subtitle, announcement, prompt, filters (each: index, label, removeText), button.
    Q_PROPERTY(QVariantMap startBar READ startBar NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(QString configJson READ configJson NOTIFY changed)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)

public:
    explicit TrainingSetupModel(QObject *parent = nullptr);
    ~TrainingSetupModel() override;


    /// The configuration the page shows and starts (sanitized).
    const QuizConfig &config() const { return _form->config; }
    const TrainingForm &form() const { return *_form; }
    const TrainingSetup &setup() const { return *_setup; }

    QVariantList shortcuts() const;
    bool showIntro() const;
    QString singleChoiceNote() const { return _form ? _form->singleChoiceNote.value_or(QString()) : QString(); }
    QVariantMap sectionRow() const;
    QVariantMap topicRow() const;
    QVariantMap difficultyRow() const;
    QVariantMap onlyNew() const;
    QVariantMap size() const;
    QVariantMap startBar() const;
    bool canStart() const { return _form && _form->canStart && !busy(); }
    QString configJson() const { return _form ? _form->config.encode() : QString(); }
    static QVariantMap labels();

    /// A choice sheet ("sections" or "difficulties") for a selection of
    /// values (section keys or difficulty names): title, rows (each: value,
    /// label, subtitle, count, checked, enabled, accessible; the "all" row
    /// has an empty value).
    Q_INVOKABLE QVariantMap sheet(const QString &kind, const QStringList &selection) const;
    /// The selection after tapping a row; the "all" row empties it.
    Q_INVOKABLE QStringList sheetToggled(const QString &kind, const QStringList &selection,
                                         const QString &value) const;
    /// The sheet's starting selection: the configuration's section keys or difficulty names.
    Q_INVOKABLE QStringList sheetSelection(const QString &kind) const;
    /// "Übernehmen" of a sheet.
    Q_INVOKABLE void applySheet(const QString &kind, const QStringList &selection);
    /// The topic picker over the sections of the current choice; owned by the caller.
    Q_INVOKABLE lumora::TopicPickerModel *makeTopicPicker();
    Q_INVOKABLE void applyTopics(const QStringList &topicIds);
    Q_INVOKABLE void setOnlyNew(bool onlyNew);
    Q_INVOKABLE void smaller();
    Q_INVOKABLE void larger();
    /// Takes out one restriction of the start bar's chips.
    Q_INVOKABLE void removeFilter(int index);
    Q_INVOKABLE void start();
    Q_INVOKABLE void startShortcut(int index);
    Q_INVOKABLE void back();

    /// Replaces the edited configuration (sanitized on the next build).
    void setConfig(QuizConfig config);

private:
    void attachSession() override;
    void completed() override;
    void watchLastTraining();
    void rebuild();
    std::optional<QString> subjectLabel() const;
    QList<TrainingShortcut> currentShortcuts() const;

    std::optional<QuizConfig> _edited;
    std::unique_ptr<TrainingSetup> _setup;
    std::unique_ptr<TrainingForm> _form;
    QString _lastFor;
    std::unique_ptr<db::Watch<std::optional<QuizConfig>>> _last;
};

} // namespace lumora
