/*
 * Turns an AppSession's live values into the profile tab's bound properties. setSession drops the
 * old connections and achievements watch, then routes every watched source to scheduleRebuild.
 * That source is the dashboard inputs, total XP, wallet, reminder settings, sync status when a
 * backend exists and the stored achievement ids. scheduleRebuild folds any number of signals into
 * one queued rebuild, which recomputes every text and list from the session and emits changed
 * once. open hands a row's target to the session's router.
 */
#include "profile_view_model.h"

#include "app/session/app_session.h"
#include "app/session/backend_sync.h"
#include "features/achievements/domain/achievement_def.h"
#include "features/catalog/domain/catalog.h"
#include "features/home/ui/home_inputs.h"
#include "features/profile/domain/profile_texts.h"
#include "features/profile/domain/readiness.h"
#include "features/sync/application/sync_status.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

ProfileViewModel::ProfileViewModel(QObject *parent) : QObject(parent) {}

ProfileViewModel::~ProfileViewModel() = default;

QObject *ProfileViewModel::sessionObject() const { return _session; }
// An object that is not an AppSession casts to null and so clears the model, the same as unsetting
// the session.
void ProfileViewModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

void ProfileViewModel::setSession(AppSession *session) {
    if (session == _session)
        return;
    // Connections are cut before the session changes, so signals from the old session can no
    // longer schedule rebuilds.
    for (const QMetaObject::Connection &c : _connections)
        disconnect(c);
    _connections.clear();
    _achievements.reset();
    _session = session;
    _inputs = HomeInputs::of(session);
    if (session) {
        const auto again = [this] { scheduleRebuild(); };
        // The dashboard inputs bring progress, streak, plan, Instanzenzug,
        // the subject and the minute tick, already once per burst.
        _connections << connect(_inputs, &HomeInputs::changed, this, again);
        _connections << connect(&session->totalXp(), &db::WatchBase::changed, this, again);
        _connections << connect(session, &AppSession::walletChanged, this, again);
        SettingsController *settings = session->settings();
        _connections << connect(settings, &SettingsController::remindersEnabledChanged, this, again);
        _connections << connect(settings, &SettingsController::reminderMinutesChanged, this, again);
        if (BackendSync *backend = session->backend())
            _connections << connect(&backend->status(), &SyncStatusController::statusChanged, this, again);
        // The watch re-reads every stored achievement id whenever the Achievements table changes;
        // rebuild counts the known ones from its value.
        _achievements = session->database().watch<QStringList>(
            {std::string(db::Achievements::name)}, [](db::Db &db) {
                QStringList ids;
                for (const db::AchievementRow &row : db.select<db::AchievementRow>({}))
                    ids << row.id;
                return ids;
            });
        _connections << connect(_achievements.get(), &db::WatchBase::changed, this, again);
    }
    emit sessionChanged();
    // Rebuilding at once, not queued, means the properties already match the new session, or are
    // cleared, when the setter returns.
    rebuild();
}

QString ProfileViewModel::title() const { return profile_texts::title(); }
QString ProfileViewModel::readinessHeading() const { return profile_texts::readinessHeading(); }
QString ProfileViewModel::learningHeading() const { return profile_texts::learningHeading(); }
QString ProfileViewModel::accountHeading() const { return profile_texts::accountHeading(); }
QString ProfileViewModel::informationHeading() const { return profile_texts::informationHeading(); }
QString ProfileViewModel::chooseLabel() const { return readiness_texts::chooseLabel(); }

// Example: progress and streak change in one event-loop turn; the first call queues a rebuild, the
// second returns here. rebuild clears the flag, so later changes queue again.
void ProfileViewModel::scheduleRebuild() {
    if (_rebuildPending)
        return;
    _rebuildPending = true;
    QMetaObject::invokeMethod(this, &ProfileViewModel::rebuild, Qt::QueuedConnection);
}

namespace {

// hasValue lets QML tell a row without a value from one whose value is an empty string, since
// value_or turns a missing value into an empty string.
QVariantList rowList(const QList<ProfileRow> &rows) {
    QVariantList out;
    for (const ProfileRow &row : rows)
        out << QVariantMap{{u"title"_s, row.title},
                           {u"value"_s, row.value.value_or(QString())},
                           {u"hasValue"_s, row.value.has_value()},
                           {u"target"_s, row.target},
                           {u"primary"_s, row.primary}};
    return out;
}

// A section's fraction is its secure share, for example 3 of 12 gives 0.25; a section without
// questions gives 0 rather than dividing by zero.
QVariantMap activeMap(const SubjectReadiness &subject) {
    const Readiness &r = subject.readiness;
    QVariantList sections;
    for (const SectionReadiness &section : subject.sections) {
        const Readiness &s = section.readiness;
        const QString value = readiness_texts::sectionValue(s);
        sections << QVariantMap{{u"label"_s, section.label},
                                {u"value"_s, value},
                                {u"fraction"_s, s.total > 0 ? double(s.secure) / double(s.total) : 0.0},
                                {u"spoken"_s, QString(section.label + u", "_s + value)}};
    }
    return {{u"areaId"_s, subject.areaId},
            {u"label"_s, subject.label},
            {u"tag"_s, readiness_texts::chosenTag()},
            {u"secure"_s, r.secure},
            {u"working"_s, r.working},
            {u"open"_s, r.open()},
            {u"total"_s, r.total},
            {u"spoken"_s, readiness_texts::barSpoken(r)},
            {u"legend"_s, QVariantList{QVariantMap{{u"kind"_s, u"secure"_s}, {u"text"_s, readiness_texts::secureLegend(r)}},
                                       QVariantMap{{u"kind"_s, u"working"_s}, {u"text"_s, readiness_texts::workingLegend(r)}},
                                       QVariantMap{{u"kind"_s, u"open"_s}, {u"text"_s, readiness_texts::openLegend(r)}}}},
            {u"sections"_s, sections}};
}

} // namespace

void ProfileViewModel::rebuild() {
    _rebuildPending = false;
    // Without a session every figure is emptied and changed still fires, so bound views drop the
    // old session's values.
    if (!_session) {
        _levelLine.clear();
        _xpFraction = 0;
        _xpSpoken.clear();
        _xpLine.clear();
        _activeExam.clear();
        _otherExams.clear();
        _learningRows.clear();
        _accountRows.clear();
        _informationRows.clear();
        emit changed();
        return;
    }
    AppSession &s = *_session;
    const HomeInputs &in = *_inputs;
    const Instant now = s.nowTicker()->now();

    const LevelInfo level = LevelInfo::fromTotal(s.totalXp().value());
    const int streak = in.stats().currentStreak;
    _levelLine = profile_texts::levelLine(level.level);
    _xpFraction = profile_texts::xpFraction(level);
    _xpSpoken = profile_texts::xpSpoken(level);
    _xpLine = profile_texts::xpLine(level, streak);

    const ProgressMap &progress = s.progressMap().value();
    // The lookup holds the progress map by reference, so it is only valid within this rebuild,
    // where examReadiness uses it.
    const ProgressLookup lookup = [&progress](const QString &id) { return progress.find(id); };
    _activeExam.clear();
    _otherExams.clear();
    // The chosen subject becomes _activeExam and the rest fill _otherExams in catalog order; if no
    // subject is chosen, _activeExam stays empty.
    for (const SubjectReadiness &subject : examReadiness(*s.boot().catalog, s.examAreaId(), lookup, now)) {
        if (subject.chosen) {
            _activeExam = activeMap(subject);
            continue;
        }
        _otherExams << QVariantMap{{u"areaId"_s, subject.areaId},
                                   {u"label"_s, subject.label},
                                   {u"line"_s, readiness_texts::otherLine(subject.readiness)},
                                   {u"chooseSpoken"_s, readiness_texts::chooseSpoken(subject.label)}};
    }

    const AppSettings &settings = s.settings()->settings();
    ProfileRowInput rows;
    // Without a study plan planDaysLeft stays empty.
    if (const auto &plan = in.examPlan().plan)
        rows.planDaysLeft = plan->daysLeft;
    rows.streak = streak;
    rows.freezes = in.freezes();
    const Instanzenzug &zug = in.instanzenzug();
    rows.instanzTotal = zug.total;
    rows.instanzMastered = zug.mastered;
    rows.currentInstanz = instanzLabel(zug.current().instanz);
    // Before a session's achievements watch exists the count is 0.
    rows.achievementsUnlocked = _achievements ? countKnownAchievements(_achievements->value()) : 0;
    rows.achievementsTotal = int(achievementDefs().size());
    rows.confirmedBalance = s.wallet().confirmedBalance;
    rows.pendingBalance = s.wallet().pending;
    rows.dailyGoal = settings.dailyGoal();
    rows.remindersEnabled = settings.remindersEnabled();
    // The stored reminder time is clamped before it is formatted.
    rows.reminderMinutes = AppSettings::clampReminderMinutes(settings.reminderMinutes());
    // Without a backend sync stays empty.
    if (BackendSync *backend = s.backend())
        rows.sync = backend->status().status().phase;
    const ProfileRowGroups groups = profileRows(rows);
    _learningRows = rowList(groups.learning);
    _accountRows = rowList(groups.account);
    _informationRows = rowList(groups.information);
    emit changed();
}

// An empty target or a missing session does nothing; opensInProfileTab decides between switching
// with go and stacking with push.
void ProfileViewModel::open(const QString &target) {
    if (!_session || target.isEmpty())
        return;
    if (opensInProfileTab(target))
        _session->router()->go(target);
    else
        _session->router()->push(target);
}

} // namespace lumora
