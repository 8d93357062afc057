#include "home_view_model.h"

#include "app/session/app_session.h"
#include "features/catalog/domain/catalog.h"
#include "features/home/domain/home_rules.h"
#include "home_inputs.h"
#include "home_screen_texts.h"

#include "core/design/format.h"

#include <QDateTime>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

QString toneName(HomeTodayRow::Tone tone) {
    switch (tone) {
    case HomeTodayRow::Tone::primary: return u"primary"_s;
    case HomeTodayRow::Tone::correct: return u"correct"_s;
    case HomeTodayRow::Tone::muted: break;
    }
    return u"muted"_s;
}

QString targetName(HomeTodayRow::Target target) {
    switch (target) {
    case HomeTodayRow::Target::review: return u"review"_s;
    case HomeTodayRow::Target::daily: return u"daily"_s;
    case HomeTodayRow::Target::mistakes: return u"mistakes"_s;
    case HomeTodayRow::Target::akten: break;
    }
    return u"akten"_s;
}

QString kindName(HomeAction::Kind kind) {
    switch (kind) {
    case HomeAction::Kind::resume: return u"resume"_s;
    case HomeAction::Kind::review: return u"review"_s;
    case HomeAction::Kind::training: return u"training"_s;
    case HomeAction::Kind::daily: break;
    }
    return u"daily"_s;
}

} // namespace

HomeViewModel::HomeViewModel(QObject *parent) : QObject(parent) {}
HomeViewModel::~HomeViewModel() = default;

void HomeViewModel::setSession(AppSession *session) {
    if (session == _session)
        return;
    delete _inputs;
    _inputs = nullptr;
    _session = session;
    if (_session) {
        _inputs = new HomeInputs(*_session, this);
        connect(_inputs, &HomeInputs::changed, this, &HomeViewModel::changed);
    }
    emit sessionChanged();
    emit changed();
}

QObject *HomeViewModel::sessionObject() const { return _session; }
void HomeViewModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

bool HomeViewModel::hasSubject() const { return _inputs && _inputs->hasSubject(); }
QString HomeViewModel::subjectLabel() const { return _inputs ? _inputs->subjectLabel() : QString(); }
qint64 HomeViewModel::confirmedBalance() const { return _session ? _session->wallet().confirmedBalance : 0; }
qint64 HomeViewModel::pendingBalance() const { return _session ? _session->wallet().pending : 0; }
QString HomeViewModel::changedBanner() const { return _session ? homeChangedBanner(_session->changedQuestions()) : QString(); }

QVariantMap HomeViewModel::hero() const {
    if (!_inputs)
        return {};
    const QDateTime local = _session->nowTicker()->now().toDateTime().toLocalTime();
    const HomeStats &stats = _inputs->stats();
    const HomeAction action = HomeAction::of(stats, _session->latestActiveSession().value(), _inputs->dailyRoundReward());
    const HomeGoalLine goal = homeGoalLine(stats.answeredToday, stats.dailyGoal);
    const QString greeting = homeGreeting(local.time(), stats.daysSinceLastActive);
    return {{u"dateLine"_s, homeDateLine(local.date())},
            {u"dateSpoken"_s, formatLongDate(local.date())},
            {u"greeting"_s, greeting},
            {u"greetingOneLine"_s, home_screen::greetingOnOneLine(greeting)},
            {u"goalHeadline"_s, goal.headline},
            {u"goalLine"_s, goal.line},
            {u"actionKind"_s, kindName(action.kind)},
            {u"actionLabel"_s, action.label},
            {u"actionSpoken"_s, action.spokenLabel.value_or(action.label)},
            {u"detail"_s, action.detail},
            {u"detailSpoken"_s, action.detailSpokenLabel.value_or(action.detail)},
            {u"mood"_s, action.mood},
            {u"moodValue"_s, home_screen::moodIndex(action.mood)}};
}

QVariantMap HomeViewModel::examStrip() const {
    if (!_inputs || !_inputs->hasSubject())
        return {};
    const HomeExamStrip strip = homeExamStrip(_inputs->examPlan(), _inputs->subjectLabel());
    return {{u"title"_s, strip.title}, {u"line"_s, strip.line}, {u"spoken"_s, strip.spokenLabel()}};
}

namespace {
HomeStatInput statInput(const HomeInputs &inputs) {
    const HomeStats &s = inputs.stats();
    return {s.answeredToday, s.dailyGoal, s.currentStreak, inputs.freezes(), s.masteredCount,
            qint64(inputs.examCatalog().playable().size()), inputs.subjectLabel()};
}
} // namespace

QVariantList HomeViewModel::statCells() const {
    QVariantList out;
    if (!_inputs)
        return out;
    const QList<HomeStatCell> cells = homeStatCells(statInput(*_inputs));
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const HomeStatCell &cell = cells[i];
        // The second cell, the streak, opens the streak calendar.
        out << QVariantMap{{u"spoken"_s, cell.spokenLabel}, {u"value"_s, cell.value},
                           {u"suffix"_s, cell.suffix},      {u"caption"_s, cell.caption},
                           {u"note"_s, cell.note},          {u"primary"_s, cell.primaryValue},
                           {u"opens"_s, i == 1 ? u"streak"_s : QString()}};
    }
    return out;
}

QVariantList HomeViewModel::statRows() const {
    QVariantList out;
    if (!_inputs)
        return out;
    const auto rows = homeStatRows(statInput(*_inputs));
    for (qsizetype i = 0; i < rows.size(); ++i)
        out << QVariantMap{{u"label"_s, rows[i].first},
                           {u"value"_s, rows[i].second},
                           {u"opens"_s, i == 1 ? u"streak"_s : QString()}};
    return out;
}

QVariantMap HomeViewModel::teaser() const {
    if (!_inputs)
        return {};
    const Instanzenzug &zug = _inputs->instanzenzug();
    const HomeInstanzTeaser teaser = homeInstanzTeaser(zug);
    const InstanzLevel &level = zug.current();
    QVariantList lengths;
    for (int i = 0; i < level.stageCount(); ++i)
        lengths << level.stageLength(i);
    QVariantList fills;
    for (qreal fill : home_screen::stageFills(level))
        fills << fill;
    return {{u"numeral"_s, teaser.numeral},
            {u"title"_s, teaser.title},
            {u"line"_s, teaser.line},
            {u"spoken"_s, teaser.spokenLabel},
            {u"stageCount"_s, level.stageCount()},
            {u"stageIndex"_s, level.stageIndex()},
            {u"stageLengths"_s, lengths},
            {u"stageProgress"_s, level.progress - 10 * level.stageIndex()},
            {u"stageFills"_s, fills},
            {u"done"_s, level.status == InstanzStatus::done}};
}

QVariantList HomeViewModel::todayRows() const {
    QVariantList out;
    if (!_inputs)
        return out;
    const HomeAction action =
        HomeAction::of(_inputs->stats(), _session->latestActiveSession().value(), _inputs->dailyRoundReward());
    for (const HomeTodayRow &row : homeTodayRows(action.kind, _inputs->stats(), _inputs->akten()))
        out << QVariantMap{{u"target"_s, targetName(row.target)},
                           {u"label"_s, row.label},
                           {u"value"_s, row.value},
                           {u"tone"_s, toneName(row.tone)},
                           {u"spoken"_s, row.spokenLabel()}};
    return out;
}

QString HomeViewModel::footer() const {
    if (!_session)
        return {};
    const Catalog &catalog = *_session->boot().catalog;
    return homeFooter(catalog.legalNotice(), catalog.playable().size(), catalog.importedOn());
}

QString HomeViewModel::instanzenzugHeading() const { return home_screen::instanzenzugHeading(); }
QString HomeViewModel::continueHeading() const { return home_screen::continueHeading(); }

void HomeViewModel::runPrimaryAction() {
    if (!_inputs)
        return;
    const HomeAction action =
        HomeAction::of(_inputs->stats(), _session->latestActiveSession().value(), _inputs->dailyRoundReward());
    switch (action.kind) {
    case HomeAction::Kind::resume: _session->router()->push(u"/runde/"_s + action.sessionId); break;
    case HomeAction::Kind::review: emit startRound(homeReviewConfig(_inputs->stats().dueCount).encode()); break;
    case HomeAction::Kind::training: _session->router()->go(u"/spielen/einrichten/training"_s); break;
    case HomeAction::Kind::daily: startDaily(); break;
    }
}

void HomeViewModel::startDaily() {
    const QStringList keys = _session->settings()->settings().preferredSections();
    emit startRound(homeDailyConfig(QSet<QString>(keys.begin(), keys.end())).encode());
}

void HomeViewModel::openRow(const QString &target) {
    if (!_session)
        return;
    if (target == u"review"_s)
        _session->router()->go(u"/spielen/einrichten/review"_s);
    else if (target == u"daily"_s)
        startDaily();
    else if (target == u"mistakes"_s)
        _session->router()->go(u"/spielen/einrichten/mistakes"_s);
    else if (target == u"akten"_s)
        _session->router()->go(u"/spielen/akten"_s);
}

void HomeViewModel::openShop() {
    if (_session)
        _session->router()->push(u"/shop"_s);
}
void HomeViewModel::openStudyPlan() {
    if (_session)
        _session->router()->push(u"/lernplan"_s);
}
void HomeViewModel::openStreakCalendar() {
    if (_session)
        _session->router()->push(u"/lernkalender"_s);
}
void HomeViewModel::openInstanzenzug() {
    if (_session)
        _session->router()->push(u"/instanzenzug"_s);
}

} // namespace lumora
