/*
 * Turns the settings controller's current AppSettings into the texts, chip and segment choices and
 * flags the settings page binds to, and turns each page intent into one controller call.
 * setSession builds a SubjectSource and ReminderHooks from the session, each lambda holding a
 * QPointer guard. It then binds the controller, whose per-field change signals are relayed to the
 * page's coarser signals. Every getter reads a fresh copy through current(), which falls back to
 * default settings while no controller is bound. Reminder changes go through replanAfter, which
 * re-plans once the controller's write has settled, whether it succeeded or failed.
 */
#include "settings_view_model.h"

#include "app/providers/settings_controller.h"
#include "app/session/app_session.h"

#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

SettingsViewModel::SettingsViewModel(QObject *parent) : QObject(parent) {}

void SettingsViewModel::setSession(AppSession *session) {
    // Setting the same session again returns before re-binding, so the page's signals are not all
    // re-emitted.
    if (_session == session)
        return;
    _session = session;
    if (session) {
        // The guard turns null when the session is destroyed, so every lambda below then returns
        // an empty or false result instead of touching a dead session.
        const QPointer<AppSession> guard(session);
        SubjectSource subjects;
        subjects.examCatalog = [guard]() -> std::shared_ptr<const Catalog> {
            return guard ? guard->examCatalog() : nullptr;
        };
        subjects.subjectLabel = [guard]() -> QString {
            if (!guard)
                return {};
            // An area id the boot catalog does not know gives an empty label, which
            // subjectSubtitle shows as "Noch nicht gewählt".
            const Area *area = guard->boot().catalog->areaById(guard->examAreaId());
            return area ? area->label : QString();
        };
        // The one path that re-plans the reminder in the app: after each
        // change the page makes, also when the same time is picked again.
        ReminderHooks reminder;
        // With the session gone, the request resolves to false, so switching reminders on shows
        // the refusal message.
        reminder.requestPermission = [guard]() -> QFuture<bool> {
            return guard ? guard->reminder().requestPermission() : QtFuture::makeReadyFuture(false);
        };
        reminder.reschedule = [guard](const AppSettings &settings) {
            if (guard)
                guard->reminder().reschedule(settings);
        };
        setReminderHooks(std::move(reminder));
        attach(session->settings(), std::move(subjects));
    } else {
        // Without a session the hooks are dropped and no controller is bound: the page shows
        // defaults and every intent does nothing.
        setReminderHooks({});
        attach(nullptr, {});
    }
    emit sessionChanged();
}

void SettingsViewModel::attach(SettingsController *controller, SubjectSource subjects) {
    // The subject source is replaced before binding, so the signals bind emits make the page read
    // the new catalog and label.
    _subjects = std::move(subjects);
    bind(controller);
}

void SettingsViewModel::bind(SettingsController *controller) {
    // Cuts every connection from the old controller to this object, so its later changes no longer
    // reach the page.
    if (_controller)
        disconnect(_controller, nullptr, this, nullptr);
    _controller = controller;
    if (controller) {
        // A generic lambda, so one helper connects signal pairs of any member-pointer type.
        auto relay = [this, controller](auto changed, auto signal) {
            connect(controller, changed, this, signal);
        };
        relay(&SettingsController::activeExamChanged, &SettingsViewModel::subjectChanged);
        // The section chips come from the chosen subject's catalog, so a new subject also changes
        // the section list.
        relay(&SettingsController::activeExamChanged, &SettingsViewModel::sectionsChanged);
        relay(&SettingsController::dailyGoalChanged, &SettingsViewModel::dailyGoalChanged);
        relay(&SettingsController::preferredSectionsChanged, &SettingsViewModel::sectionsChanged);
        relay(&SettingsController::learningHintsChanged, &SettingsViewModel::learningHintsChanged);
        relay(&SettingsController::examTargetPercentChanged, &SettingsViewModel::examTargetChanged);
        relay(&SettingsController::remindersEnabledChanged, &SettingsViewModel::reminderChanged);
        relay(&SettingsController::reminderMinutesChanged, &SettingsViewModel::reminderChanged);
        // Five controller fields share soundChanged; every property notifying it is re-read when
        // any one of them changes.
        relay(&SettingsController::sfxEnabledChanged, &SettingsViewModel::soundChanged);
        relay(&SettingsController::sfxVolumeChanged, &SettingsViewModel::soundChanged);
        relay(&SettingsController::musicEnabledChanged, &SettingsViewModel::soundChanged);
        relay(&SettingsController::musicVolumeChanged, &SettingsViewModel::soundChanged);
        relay(&SettingsController::hapticsEnabledChanged, &SettingsViewModel::soundChanged);
        relay(&SettingsController::reducedMotionChanged, &SettingsViewModel::displayChanged);
        relay(&SettingsController::themeModeChanged, &SettingsViewModel::displayChanged);
    }
    // All page signals fire even when the controller is null, so the page re-reads every property
    // after any bind or unbind.
    emit subjectChanged();
    emit dailyGoalChanged();
    emit sectionsChanged();
    emit learningHintsChanged();
    emit examTargetChanged();
    emit reminderChanged();
    emit soundChanged();
    emit displayChanged();
}

AppSettings SettingsViewModel::current() const {
    // With no controller bound, the page shows the defaults, for example a daily goal of 10.
    return _controller ? _controller->settings() : AppSettings();
}

std::shared_ptr<const Catalog> SettingsViewModel::examCatalog() const {
    return _subjects.examCatalog ? _subjects.examCatalog() : nullptr;
}

QString SettingsViewModel::title() { return u"Einstellungen"_s; }
QString SettingsViewModel::learningSection() { return u"Lernen"_s; }
QString SettingsViewModel::remindersSection() { return u"Erinnerungen"_s; }
QString SettingsViewModel::soundSection() { return u"Ton und Haptik"_s; }
QString SettingsViewModel::displaySection() { return u"Darstellung"_s; }

QString SettingsViewModel::subjectTitle() { return u"Prüfung"_s; }

QString SettingsViewModel::subjectSubtitle() const {
    const QString label = _subjects.subjectLabel ? _subjects.subjectLabel() : QString();
    // An empty label, or no label source at all, shows as not chosen yet.
    return label.isEmpty() ? u"Noch nicht gewählt"_s : label;
}

QString SettingsViewModel::changeSubjectLabel() { return u"Wechseln"_s; }

QString SettingsViewModel::dailyGoalTitle() { return u"Tagesziel"_s; }

QString SettingsViewModel::dailyGoalSubtitle() const {
    return QString::number(current().dailyGoal()) + u" beantwortete Fragen pro Lerntag"_s;
}

// The current goal gets its own chip when it is not one of the fixed ones. For example, 15 gives
// 5, 10, 15, 20, 30, while 10 gives 5, 10, 20, 30.
QList<int> SettingsViewModel::dailyGoalValues(int current) {
    QList<int> values{5, 10, 20, 30};
    if (!values.contains(current))
        values.append(current);
    // Sorting after the append puts an extra goal in its place instead of at the end.
    std::sort(values.begin(), values.end());
    return values;
}

QVariantList SettingsViewModel::dailyGoalChoices() const {
    const int goal = current().dailyGoal();
    QVariantList choices;
    for (const int value : dailyGoalValues(goal)) {
        choices.append(QVariantMap{
            {u"value"_s, value},
            {u"label"_s, QString::number(value)},
            {u"selected"_s, value == goal},
        });
    }
    return choices;
}

bool SettingsViewModel::showsPreferredSections() const {
    const auto catalog = examCatalog();
    // With no catalog, or one holding a single section, there is nothing to prefer and
    // sectionChoices stays empty.
    return catalog && catalog->sections().size() > 1;
}

QString SettingsViewModel::preferredSectionsTitle() { return u"Bevorzugte Teilbereiche"_s; }

QString SettingsViewModel::preferredSectionsHint() {
    return u"Für Tagesrunde und Training vorausgewählt. Keine Auswahl = alle."_s;
}

QString SettingsViewModel::sectionChipLabel(const Section &section) {
    // A section labelled "Recht" with id "A" gives "Recht (A)"; without an id it gives "Recht
    // (Recht)".
    return section.label + u" ("_s + section.id.value_or(section.label) + u')';
}

QVariantList SettingsViewModel::sectionChoices() const {
    QVariantList choices;
    if (!showsPreferredSections())
        return choices;
    const QStringList preferred = current().preferredSections();
    // The catalog is non-null here because showsPreferredSections just checked it.
    for (const Section *section : examCatalog()->sections()) {
        choices.append(QVariantMap{
            {u"key"_s, section->key()},
            {u"label"_s, sectionChipLabel(*section)},
            {u"selected"_s, preferred.contains(section->key())},
        });
    }
    return choices;
}

QString SettingsViewModel::learningHintsTitle() { return u"Lernhinweise"_s; }
QString SettingsViewModel::learningHintsSubtitle() { return u"Kurze Erklärungen beim ersten Benutzen einer Funktion"_s; }
bool SettingsViewModel::learningHints() const { return current().learningHints(); }

QString SettingsViewModel::examTargetTitle() { return u"Zielmarke der Prüfungssimulation"_s; }

QString SettingsViewModel::examTargetSubtitle() const {
    return QString::number(current().examTargetPercent())
           + u" % – persönliche Lernhilfe, keine offizielle Bestehensgrenze"_s;
}

int SettingsViewModel::examTargetPercent() const { return current().examTargetPercent(); }

QString SettingsViewModel::examTargetValueLabel() const {
    return QString::number(current().examTargetPercent()) + u" %"_s;
}

QString SettingsViewModel::reminderTitle() { return u"Tägliche Lernerinnerung"_s; }

QString SettingsViewModel::reminderSubtitle() const {
    const AppSettings settings = current();
    if (!settings.remindersEnabled())
        return u"Freiwillig – die Berechtigung wird erst beim Einschalten angefragt."_s;
    // The time is shown in the Austrian German short format whatever the system locale is.
    const QLocale austrian(QLocale::German, QLocale::Austria);
    return u"Täglich um "_s + austrian.toString(settings.reminderTime(), QLocale::ShortFormat);
}

bool SettingsViewModel::remindersEnabled() const { return current().remindersEnabled(); }
// Hour and minute come from reminderTime, which clamps a stored value outside the day, so the
// picker always gets a real time.
int SettingsViewModel::reminderHour() const { return current().reminderTime().hour(); }
int SettingsViewModel::reminderMinute() const { return current().reminderTime().minute(); }
QString SettingsViewModel::changeTimeLabel() { return u"Uhrzeit ändern"_s; }
QString SettingsViewModel::timePickerTitle() { return u"Uhrzeit auswählen"_s; }
QString SettingsViewModel::cancelLabel() { return u"Abbrechen"_s; }
QString SettingsViewModel::confirmLabel() { return u"OK"_s; }

QString SettingsViewModel::permissionRefusedMessage() {
    return u"Ohne Mitteilungsberechtigung keine Erinnerung – du kannst ganz normal weiterlernen. "
           u"Die Berechtigung lässt sich in den Systemeinstellungen ändern."_s;
}

QString SettingsViewModel::sfxTitle() { return u"Soundeffekte"_s; }
bool SettingsViewModel::sfxEnabled() const { return current().sfxEnabled(); }
// The clamped volume keeps the slider within 0 … 1 even when a stored value is outside it.
double SettingsViewModel::sfxVolume() const { return current().effectiveSfxVolume(); }
QString SettingsViewModel::sfxVolumeName() { return u"Lautstärke Soundeffekte"_s; }
QString SettingsViewModel::musicTitle() { return u"Hintergrundmusik"_s; }
QString SettingsViewModel::musicSubtitle() { return u"Ruhige Schleife, pausiert beim Verlassen der App"_s; }
bool SettingsViewModel::musicEnabled() const { return current().musicEnabled(); }
double SettingsViewModel::musicVolume() const { return current().effectiveMusicVolume(); }
QString SettingsViewModel::musicVolumeName() { return u"Lautstärke Musik"_s; }
QString SettingsViewModel::hapticsTitle() { return u"Haptisches Feedback"_s; }
bool SettingsViewModel::hapticsEnabled() const { return current().hapticsEnabled(); }

QString SettingsViewModel::reducedMotionTitle() { return u"Bewegung reduzieren"_s; }

QString SettingsViewModel::reducedMotionSubtitle() {
    return u"Keine Sprünge, Partikel oder Konfetti. Zustände bleiben erkennbar."_s;
}

bool SettingsViewModel::reducedMotion() const { return current().reducedMotion(); }

QVariantList SettingsViewModel::themeChoices() const {
    struct Segment {
        ThemeMode mode;
        QString label;
        QString icon;
    };
    // The list order fixes the segment order on the page.
    const QList<Segment> segments{
        {ThemeMode::System, u"System"_s, u"brightness_auto"_s},
        {ThemeMode::Light, u"Hell"_s, u"light_mode"_s},
        {ThemeMode::Dark, u"Dunkel"_s, u"dark_mode"_s},
    };
    const ThemeMode mode = current().themeMode();
    QVariantList choices;
    for (const Segment &segment : segments) {
        choices.append(QVariantMap{
            {u"name"_s, themeModeName(segment.mode)},
            {u"label"_s, segment.label},
            {u"icon"_s, segment.icon},
            {u"selected"_s, segment.mode == mode},
        });
    }
    return choices;
}

void SettingsViewModel::chooseSubject() {
    emit subjectChoiceRequested();
}

void SettingsViewModel::setDailyGoal(int goal) {
    // A goal of zero or less is ignored.
    if (_controller && goal > 0)
        _controller->setDailyGoal(goal);
}

void SettingsViewModel::togglePreferredSection(const QString &key) {
    if (_controller && !key.isEmpty())
        _controller->togglePreferredSection(key);
}

void SettingsViewModel::setLearningHints(bool on) {
    if (_controller)
        _controller->setLearningHints(on);
}

void SettingsViewModel::setExamTarget(double value) {
    // NaN or infinite slider values are ignored. Others are clamped to 40 … 90 and rounded half
    // away from zero: 62.5 becomes 63 and 20 becomes 40. The step of 5 is not enforced here.
    if (!_controller || !std::isfinite(value))
        return;
    const double clamped = std::clamp(value, double(kExamTargetMinimum), double(kExamTargetMaximum));
    _controller->setExamTargetPercent(static_cast<int>(std::lround(clamped)));
}

void SettingsViewModel::replanAfter(QFuture<void> update) {
    // The reminder follows the settings in effect, also when the write
    // failed: the change stays in memory for the rest of the session.
    auto replan = [this] {
        // The settings are read when the write settles, not when it starts, so the reminder
        // follows the latest values in memory.
        if (_reminder.reschedule && _controller)
            _reminder.reschedule(_controller->settings());
    };
    // The same re-plan runs on success and on failure. This object is the context of both
    // continuations.
    update.then(this, replan).onFailed(this, replan);
}

void SettingsViewModel::setRemindersEnabled(bool on) {
    if (!_controller)
        return;
    if (!on) {
        // Switching off needs no permission.
        replanAfter(_controller->setRemindersEnabled(false));
        return;
    }
    QFuture<bool> permission =
        _reminder.requestPermission ? _reminder.requestPermission() : QtFuture::makeReadyFuture(true);
    permission
        .then(this,
              [this](bool granted) {
                  // The controller may be gone by the time the permission answer arrives.
                  if (!_controller)
                      return;
                  if (!granted) {
                      // A refusal leaves the setting off and shows the note for 4000 ms.
                      emit message(permissionRefusedMessage(), kRefusedMessageMs);
                      return;
                  }
                  replanAfter(_controller->setRemindersEnabled(true));
              })
        .onFailed(this, [this] { emit message(permissionRefusedMessage(), kRefusedMessageMs); });
}

void SettingsViewModel::setReminderTime(int hour, int minute) {
    // Times outside a day are ignored. Otherwise 7:30 is stored as 450 minutes and re-planned even
    // when it is already set.
    if (!_controller || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    replanAfter(_controller->setReminderMinutes(hour * 60 + minute));
}

void SettingsViewModel::setSfxEnabled(bool on) {
    if (_controller)
        _controller->setSfxEnabled(on);
}

void SettingsViewModel::setSfxVolume(double volume) {
    if (_controller)
        _controller->setSfxVolume(AppSettings::clampVolume(volume));
}

void SettingsViewModel::setMusicEnabled(bool on) {
    if (_controller)
        _controller->setMusicEnabled(on);
}

void SettingsViewModel::setMusicVolume(double volume) {
    if (_controller)
        _controller->setMusicVolume(AppSettings::clampVolume(volume));
}

void SettingsViewModel::setHapticsEnabled(bool on) {
    if (_controller)
        _controller->setHapticsEnabled(on);
}

void SettingsViewModel::setReducedMotion(bool on) {
    if (_controller)
        _controller->setReducedMotion(on);
}

void SettingsViewModel::setThemeMode(const QString &name) {
    if (!_controller)
        return;
    // Names other than "system", "light" or "dark" change nothing.
    if (const std::optional<ThemeMode> mode = themeModeFromName(name))
        _controller->setThemeMode(*mode);
}

} // namespace lumora
