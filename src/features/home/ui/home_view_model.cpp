/*
 * Turns the home screen's inputs and session into ready-to-bind QML values and runs the screen's
 * actions. rebuild() reads HomeInputs and AppSession, decides the hero's HomeAction once, and
 * fills every map and list through the file-local builder functions. clear() empties them again.
 * runPrimaryAction() later acts on the stored action, so the button always does what the hero
 * showed at the last rebuild. Wallet figures are not cached: they are read live from the session,
 * and balanceChanged is tied to the current session's walletChanged.
 */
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

// Any value outside the listed cases also falls through to "muted", so every path returns a name
// QML understands; the other name mappers below follow the same pattern with their own default.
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

// Each time the session is set, its walletChanged is forwarded to balanceChanged, and
// Qt::UniqueConnection keeps a session that is set twice from firing twice. balanceChanged is
// emitted either way, so coinBalance is re-read even when the new session is null and the figures
// drop to 0.
HomeViewModel::HomeViewModel(QObject *parent) : DashboardViewModel(parent) {
    connect(this, &DashboardViewModel::sessionChanged, this, [this] {
        if (AppSession *s = session())
            connect(s, &AppSession::walletChanged, this, &HomeViewModel::balanceChanged, Qt::UniqueConnection);
        emit balanceChanged();
    });
}

// Without a session both balances read as 0 instead of dereferencing null.
qint64 HomeViewModel::confirmedBalance() const { return session() ? session()->wallet().confirmedBalance : 0; }
qint64 HomeViewModel::pendingBalance() const { return session() ? session()->wallet().pending : 0; }

namespace {

// The instant is shown in the device's local time, so the date line and the time-of-day greeting
// follow the user's clock. Each spoken value falls back to the visible text when no separate
// spoken label is given.
QVariantMap heroMap(const HomeInputs &inputs, const HomeAction &action, Instant now) {
    const QDateTime local = now.toDateTime().toLocalTime();
    const HomeStats &stats = inputs.stats();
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

// Without a subject the map stays empty, so QML sees no title, line or spoken text.
QVariantMap examStripMap(const HomeInputs &inputs) {
    if (!inputs.hasSubject())
        return {};
    const HomeExamStrip strip = homeExamStrip(inputs.examPlan(), inputs.subjectLabel());
    return {{u"title"_s, strip.title}, {u"line"_s, strip.line}, {u"spoken"_s, strip.spokenLabel()}};
}

// Brace initialisation is positional, so this order must match HomeStatInput's fields. The
// question count is the exam catalog's playable size.
HomeStatInput statInput(const HomeInputs &inputs) {
    const HomeStats &s = inputs.stats();
    return {s.answeredToday, s.dailyGoal, inputs.streakCalendar().current, inputs.freezes(), s.masteredCount,
            qint64(inputs.examCatalog().playable().size()), inputs.subjectLabel()};
}

// The streak cell is picked by position: only index 1 gets opens = "streak", so reordering
// homeStatCells would move the link.
QVariantList statCellList(const HomeStatInput &input) {
    QVariantList out;
    const QList<HomeStatCell> cells = homeStatCells(input);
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

// This uses the same index-1 rule as the cells, so both layouts open the streak calendar from the
// same entry.
QVariantList statRowList(const HomeStatInput &input) {
    QVariantList out;
    const auto rows = homeStatRows(input);
    for (qsizetype i = 0; i < rows.size(); ++i)
        out << QVariantMap{{u"label"_s, rows[i].first},
                           {u"value"_s, rows[i].second},
                           {u"opens"_s, i == 1 ? u"streak"_s : QString()}};
    return out;
}

// stageProgress takes ten off level.progress for each stage before the current one. For example,
// progress 27 at stageIndex 2 gives 7. Lengths and fills are copied per stage into plain lists for
// QML.
QVariantMap teaserMap(const Instanzenzug &zug) {
    const HomeInstanzTeaser teaser = homeInstanzTeaser(zug);
    const InstanzLevel &level = zug.current();
    QVariantList lengths;
    for (int i = 0; i < level.stageCount(); ++i)
        lengths << level.stageLength(i);
    QVariantList fills;
    for (qreal fill : stageSegmentFills(level))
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

// The main action's kind goes along with the stats and Akten, so the rows are built relative to
// what the hero already offers.
QVariantList todayRowList(const HomeInputs &inputs, HomeAction::Kind main) {
    QVariantList out;
    for (const HomeTodayRow &row : homeTodayRows(main, inputs.stats(), inputs.akten()))
        out << QVariantMap{{u"target"_s, targetName(row.target)},
                           {u"label"_s, row.label},
                           {u"value"_s, row.value},
                           {u"tone"_s, toneName(row.tone)},
                           {u"spoken"_s, row.spokenLabel()}};
    return out;
}

} // namespace

// Dereferences inputs() and session() without checks, so it may only run while both are present.
void HomeViewModel::rebuild() {
    const HomeInputs &in = *inputs();
    AppSession &s = *session();
    // The action is stored because runPrimaryAction reads it later. It must be set before the hero
    // and today rows, which both use it.
    _action = HomeAction::of(in.stats(), in.activeRound(), in.dailyRoundReward());
    _subjectLabel = in.subjectLabel();
    _changedBanner = homeChangedBanner(s.changedQuestions());
    _hero = heroMap(in, _action, s.nowTicker()->now());
    _examStrip = examStripMap(in);
    // One HomeStatInput feeds both the cells and the rows, so the two layouts always show the same
    // figures.
    const HomeStatInput stats = statInput(in);
    _statCells = statCellList(stats);
    _statRows = statRowList(stats);
    _teaser = teaserMap(in.instanzenzug());
    _todayRows = todayRowList(in, _action.kind);
    // The footer counts the boot catalog's playable questions, not the exam catalog used for the
    // stats.
    const Catalog &catalog = *s.boot().catalog;
    _footer = homeFooter(catalog.legalNotice(), catalog.playable().size(), catalog.importedOn());
}

void HomeViewModel::clear() {
    _action = {};
    _subjectLabel.clear();
    _changedBanner.clear();
    _hero.clear();
    _examStrip.clear();
    _statCells.clear();
    _statRows.clear();
    _teaser.clear();
    _todayRows.clear();
    _footer.clear();
}

QString HomeViewModel::instanzenzugHeading() const { return home_screen::instanzenzugHeading(); }
QString HomeViewModel::continueHeading() const { return home_screen::continueHeading(); }

// The early return covers the time before inputs exist. A review round is not navigated to: its
// encoded config is emitted through startRound, sized by today's due count.
void HomeViewModel::runPrimaryAction() {
    if (!inputs())
        return;
    switch (_action.kind) {
    case HomeAction::Kind::resume: push(u"/runde/"_s + _action.sessionId); break;
    case HomeAction::Kind::review: emit startRound(homeReviewConfig(inputs()->stats().dueCount).encode()); break;
    case HomeAction::Kind::training: go(u"/spielen/einrichten/training"_s); break;
    case HomeAction::Kind::daily: startDaily(); break;
    }
}

// A target outside the four names does nothing.
void HomeViewModel::openRow(const QString &target) {
    if (target == u"review"_s)
        go(u"/spielen/einrichten/review"_s);
    else if (target == u"daily"_s)
        startDaily();
    else if (target == u"mistakes"_s)
        go(u"/spielen/einrichten/mistakes"_s);
    else if (target == u"akten"_s)
        go(u"/spielen/akten"_s);
}

} // namespace lumora
