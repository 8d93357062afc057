#pragma once

#include "app/providers/settings_controller.h"
#include "app/session/app_session.h"
#include "features/catalog/domain/catalog.h"
#include "features/settings/domain/app_settings.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqml.h>

#include <functional>
#include <memory>

namespace lumora {

/// The settings page's view of `AppSettings`: every text it shows, the
/// choices of its chips and segments, and one intent per control. Every
/// change goes through the settings controller at once, one field at a time;
/// the page keeps no state of its own.
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The running session; sets the controller, the subject's catalog and
    /// the reminder hooks from it. The page's reminder changes are the only
    /// ones that re-plan the reminder while the app runs.
    Q_PROPERTY(lumora::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString learningSection READ learningSection CONSTANT)
    Q_PROPERTY(QString remindersSection READ remindersSection CONSTANT)
    Q_PROPERTY(QString soundSection READ soundSection CONSTANT)
    Q_PROPERTY(QString displaySection READ displaySection CONSTANT)

    Q_PROPERTY(QString subjectTitle READ subjectTitle CONSTANT)
    Q_PROPERTY(QString subjectSubtitle READ subjectSubtitle NOTIFY subjectChanged)
    Q_PROPERTY(QString changeSubjectLabel READ changeSubjectLabel CONSTANT)

    Q_PROPERTY(QString dailyGoalTitle READ dailyGoalTitle CONSTANT)
    Q_PROPERTY(QString dailyGoalSubtitle READ dailyGoalSubtitle NOTIFY dailyGoalChanged)
    /// Per chip: value, label, selected.
    Q_PROPERTY(QVariantList dailyGoalChoices READ dailyGoalChoices NOTIFY dailyGoalChanged)

    Q_PROPERTY(bool showsPreferredSections READ showsPreferredSections NOTIFY subjectChanged)
    Q_PROPERTY(QString preferredSectionsTitle READ preferredSectionsTitle CONSTANT)
    Q_PROPERTY(QString preferredSectionsHint READ preferredSectionsHint CONSTANT)
    /// Per chip: key, label, selected.
    Q_PROPERTY(QVariantList sectionChoices READ sectionChoices NOTIFY sectionsChanged)

    Q_PROPERTY(QString learningHintsTitle READ learningHintsTitle CONSTANT)
    Q_PROPERTY(QString learningHintsSubtitle READ learningHintsSubtitle CONSTANT)
    Q_PROPERTY(bool learningHints READ learningHints NOTIFY learningHintsChanged)

    Q_PROPERTY(QString examTargetTitle READ examTargetTitle CONSTANT)
    Q_PROPERTY(QString examTargetSubtitle READ examTargetSubtitle NOTIFY examTargetChanged)
    Q_PROPERTY(int examTargetPercent READ examTargetPercent NOTIFY examTargetChanged)
    Q_PROPERTY(QString examTargetValueLabel READ examTargetValueLabel NOTIFY examTargetChanged)
    Q_PROPERTY(int examTargetMinimum READ examTargetMinimum CONSTANT)
    Q_PROPERTY(int examTargetMaximum READ examTargetMaximum CONSTANT)
    Q_PROPERTY(int examTargetStep READ examTargetStep CONSTANT)

    Q_PROPERTY(QString reminderTitle READ reminderTitle CONSTANT)
    Q_PROPERTY(QString reminderSubtitle READ reminderSubtitle NOTIFY reminderChanged)
    Q_PROPERTY(bool remindersEnabled READ remindersEnabled NOTIFY reminderChanged)
    Q_PROPERTY(int reminderHour READ reminderHour NOTIFY reminderChanged)
    Q_PROPERTY(int reminderMinute READ reminderMinute NOTIFY reminderChanged)
    Q_PROPERTY(QString changeTimeLabel READ changeTimeLabel CONSTANT)
    Q_PROPERTY(QString timePickerTitle READ timePickerTitle CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
    Q_PROPERTY(QString confirmLabel READ confirmLabel CONSTANT)

    Q_PROPERTY(QString sfxTitle READ sfxTitle CONSTANT)
    Q_PROPERTY(bool sfxEnabled READ sfxEnabled NOTIFY soundChanged)
    Q_PROPERTY(double sfxVolume READ sfxVolume NOTIFY soundChanged)
    Q_PROPERTY(QString sfxVolumeName READ sfxVolumeName CONSTANT)
    Q_PROPERTY(QString musicTitle READ musicTitle CONSTANT)
    Q_PROPERTY(QString musicSubtitle READ musicSubtitle CONSTANT)
    Q_PROPERTY(bool musicEnabled READ musicEnabled NOTIFY soundChanged)
    Q_PROPERTY(double musicVolume READ musicVolume NOTIFY soundChanged)
    Q_PROPERTY(QString musicVolumeName READ musicVolumeName CONSTANT)
    Q_PROPERTY(QString hapticsTitle READ hapticsTitle CONSTANT)
    Q_PROPERTY(bool hapticsEnabled READ hapticsEnabled NOTIFY soundChanged)

    Q_PROPERTY(QString reducedMotionTitle READ reducedMotionTitle CONSTANT)
    Q_PROPERTY(QString reducedMotionSubtitle READ reducedMotionSubtitle CONSTANT)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY displayChanged)
    /// Per segment: name ("system", "light", "dark"), label, icon, selected.
    Q_PROPERTY(QVariantList themeChoices READ themeChoices NOTIFY displayChanged)

public:
    /// The chosen subject's catalog (the whole catalog while none is chosen)
    /// and the chosen subject's label (empty while none is chosen).
    struct SubjectSource {
        std::function<std::shared_ptr<const Catalog>()> examCatalog;
        std::function<QString()> subjectLabel;
    };
    /// The reminder service's two calls, set from the session. Without them
    /// the permission counts as granted and nothing is re-planned.
    struct ReminderHooks {
        std::function<QFuture<bool>()> requestPermission;
        std::function<void(const AppSettings &)> reschedule;
    };

    static constexpr int kExamTargetMinimum = 40;
    static constexpr int kExamTargetMaximum = 90;
    static constexpr int kExamTargetStep = 5;
    static constexpr int kRefusedMessageMs = 4000;

    explicit SettingsViewModel(QObject *parent = nullptr);

    AppSession *session() const { return _session; }
    void setSession(AppSession *session);
    /// Binds the page to a controller and a subject source directly.
    void attach(SettingsController *controller, SubjectSource subjects);
    void setReminderHooks(ReminderHooks hooks) { _reminder = std::move(hooks); }

    static QString title();
    static QString learningSection();
    static QString remindersSection();
    static QString soundSection();
    static QString displaySection();

    static QString subjectTitle();
    QString subjectSubtitle() const;
    static QString changeSubjectLabel();

    static QString dailyGoalTitle();
    QString dailyGoalSubtitle() const;
    QVariantList dailyGoalChoices() const;
    /// The goal chips: 5, 10, 20, 30 and the current goal, each once, ascending.
    static QList<int> dailyGoalValues(int current);

    bool showsPreferredSections() const;
    static QString preferredSectionsTitle();
    static QString preferredSectionsHint();
    QVariantList sectionChoices() const;
    /// A section chip's label: the label, then its id (or the label again) in parentheses.
    static QString sectionChipLabel(const Section &section);

    static QString learningHintsTitle();
    static QString learningHintsSubtitle();
    bool learningHints() const;

    static QString examTargetTitle();
    QString examTargetSubtitle() const;
    int examTargetPercent() const;
    QString examTargetValueLabel() const;
    static int examTargetMinimum() { return kExamTargetMinimum; }
    static int examTargetMaximum() { return kExamTargetMaximum; }
    static int examTargetStep() { return kExamTargetStep; }

    static QString reminderTitle();
    QString reminderSubtitle() const;
    bool remindersEnabled() const;
    int reminderHour() const;
    int reminderMinute() const;
    static QString changeTimeLabel();
    static QString timePickerTitle();
    static QString cancelLabel();
    static QString confirmLabel();
    static QString permissionRefusedMessage();

    static QString sfxTitle();
    bool sfxEnabled() const;
    double sfxVolume() const;
    static QString sfxVolumeName();
    static QString musicTitle();
    static QString musicSubtitle();
    bool musicEnabled() const;
    double musicVolume() const;
    static QString musicVolumeName();
    static QString hapticsTitle();
    bool hapticsEnabled() const;

    static QString reducedMotionTitle();
    static QString reducedMotionSubtitle();
    bool reducedMotion() const;
    QVariantList themeChoices() const;

    /// Opens the subject choice; the page that offers it listens.
    Q_INVOKABLE void chooseSubject();
    Q_INVOKABLE void setDailyGoal(int goal);
    Q_INVOKABLE void togglePreferredSection(const QString &key);
    Q_INVOKABLE void setLearningHints(bool on);
    /// The slider's value, rounded to a whole percent.
    Q_INVOKABLE void setExamTarget(double value);
    /// Switching on asks for the permission first; a refusal changes nothing
    /// and says why. Either way the reminder is re-planned after the change.
    Q_INVOKABLE void setRemindersEnabled(bool on);
    /// A time picked in the picker; re-plans the reminder after the change,
    /// also when it is the time already set.
    Q_INVOKABLE void setReminderTime(int hour, int minute);
    Q_INVOKABLE void setSfxEnabled(bool on);
    Q_INVOKABLE void setSfxVolume(double volume);
    Q_INVOKABLE void setMusicEnabled(bool on);
    Q_INVOKABLE void setMusicVolume(double volume);
    Q_INVOKABLE void setHapticsEnabled(bool on);
    Q_INVOKABLE void setReducedMotion(bool on);
    Q_INVOKABLE void setThemeMode(const QString &name);

signals:
    void sessionChanged();
    void subjectChanged();
    void dailyGoalChanged();
    void sectionsChanged();
    void learningHintsChanged();
    void examTargetChanged();
    void reminderChanged();
    void soundChanged();
    void displayChanged();
    /// The subject row's "Wechseln".
    void subjectChoiceRequested();
    /// A short note for the snack bar.
    void message(const QString &text, int durationMs);

private:
    void bind(SettingsController *controller);
    void replanAfter(QFuture<void> update);
    AppSettings current() const;
    std::shared_ptr<const Catalog> examCatalog() const;

    QPointer<AppSession> _session;
    QPointer<SettingsController> _controller;
    SubjectSource _subjects;
    ReminderHooks _reminder;
};

} // namespace lumora
