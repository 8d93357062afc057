/*
 * Builds the play tab's next-step block, mode tiles and Akten section as QML maps and lists, and
 * runs their actions. rebuild() decides a PlayNextUp and keeps it for runNextUp(). It gathers
 * stats, the daily reward, the next due date and a matching duel record into one PlayTileInput,
 * which feeds both tile lists. clear() resets everything and leaves the Akten map explicitly
 * invisible.
 */
#include "play_view_model.h"

#include "app/session/app_session.h"
#include "features/catalog/domain/catalog.h"
#include "features/home/domain/home_rules.h"
#include "features/home/domain/play_rules.h"
#include "home_inputs.h"
#include "home_screen_texts.h"

#include <QSet>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

QString actionName(PlayNextUp::Action action) {
    switch (action) {
    case PlayNextUp::Action::resume: return u"resume"_s;
    case PlayNextUp::Action::review: return u"review"_s;
    case PlayNextUp::Action::daily: return u"daily"_s;
    case PlayNextUp::Action::mistakes: return u"mistakes"_s;
    case PlayNextUp::Action::none: break;
    }
    return u"none"_s;
}

QString targetName(PlayTile::Target target) {
    switch (target) {
    case PlayTile::Target::daily: return u"daily"_s;
    case PlayTile::Target::review: return u"review"_s;
    case PlayTile::Target::training: return u"training"_s;
    case PlayTile::Target::mistakes: return u"mistakes"_s;
    case PlayTile::Target::exam: return u"exam"_s;
    case PlayTile::Target::duel: break;
    }
    return u"duel"_s;
}

QString toneName(PlayTile::Tone tone) {
    switch (tone) {
    case PlayTile::Tone::muted: return u"muted"_s;
    case PlayTile::Tone::accent: return u"accent"_s;
    case PlayTile::Tone::normal: break;
    }
    return u"normal"_s;
}

QString badgeStyleName(PlayBadge::Style style) {
    switch (style) {
    case PlayBadge::Style::coin: return u"coin"_s;
    case PlayBadge::Style::done: return u"done"_s;
    case PlayBadge::Style::muted: return u"muted"_s;
    case PlayBadge::Style::outline: return u"outline"_s;
    case PlayBadge::Style::primary: break;
    }
    return u"primary"_s;
}


// Every tile carries all badge keys: without a badge they are empty strings or false, so QML can
// bind them without checking hasBadge first. gridTitle uses the short title when one is set.
QVariantList tileList(const QList<PlayTile> &tiles) {
    QVariantList out;
    for (const PlayTile &tile : tiles)
        out << QVariantMap{{u"target"_s, targetName(tile.target)},
                           {u"icon"_s, tile.icon},
                           {u"title"_s, tile.title},
                           {u"gridTitle"_s, tile.shortTitle.isEmpty() ? tile.title : tile.shortTitle},
                           {u"subtitle"_s, tile.subtitle},
                           {u"tone"_s, toneName(tile.tone)},
                           {u"spoken"_s, tile.spokenLabel()},
                           {u"hasBadge"_s, tile.badge.has_value()},
                           {u"badgeText"_s, tile.badge ? tile.badge->text : QString()},
                           {u"badgeStyle"_s, tile.badge ? badgeStyleName(tile.badge->style) : QString()},
                           {u"badgeCheck"_s, tile.badge && tile.badge->checkIcon}};
    return out;
}

// Spoken variants fall back to the visible text when no separate spoken label exists.
QVariantMap nextUpMap(const PlayNextUp &next) {
    return {{u"action"_s, actionName(next.action)},
            {u"allDone"_s, next.allDone},
            {u"kicker"_s, next.kicker},
            {u"title"_s, next.title},
            {u"text"_s, next.text},
            {u"textSpoken"_s, next.textSpokenLabel.value_or(next.text)},
            {u"button"_s, next.button},
            {u"buttonSpoken"_s, next.buttonSpokenLabel.value_or(next.button)},
            {u"note"_s, next.note},
            {u"noteSpoken"_s, next.noteSpokenLabel()},
            {u"allDoneLine"_s, next.allDoneLine}};
}

// The stamped flags are copied one by one into a QVariantList so QML receives a plain list of
// bools.
QVariantMap aktenMap(const PlayAktenSection &section) {
    QVariantList squares;
    for (bool stamped : section.squares)
        squares << stamped;
    return {{u"visible"_s, section.visible},
            {u"title"_s, section.title},
            {u"squares"_s, squares},
            {u"figures"_s, section.figures},
            {u"spoken"_s, section.spokenLabel}};
}

// When the system reports no valid zone, the named zone is used instead, so the due-date
// calculation always has a valid zone.
QTimeZone deviceZone() {
    const QTimeZone system = QTimeZone::systemTimeZone();
    return system.isValid() ? system : QTimeZone("Europe/Vienna");
}

} // namespace

// Dereferences inputs() and session() without checks, so it may only run while both are present.
void PlayViewModel::rebuild() {
    const HomeInputs &in = *inputs();
    AppSession &s = *session();
    _nextUp = PlayNextUp::of(in.stats(), in.activeRound(), in.dailyRoundReward());
    _nextUpMap = nextUpMap(_nextUp);

    PlayTileInput tiles;
    tiles.stats = in.stats();
    tiles.dailyRoundReward = in.dailyRoundReward();
    // The next due date is worked out from the exam catalog, the stored progress and the current
    // instant, in the device zone.
    tiles.nextDue = playNextDueDate(in.examCatalog(), s.progressMap().value(), s.nowTicker()->now(), deviceZone());
    // A duel record counts only when its config key equals the comparison key for the current exam
    // area. The loop does not stop at a match, so when several records match, the last one wins.
    const QString key = playDuelRecordConfig(s.examAreaId()).comparisonKey();
    for (const db::DuelRecordRow &record : s.duelRecords().value())
        if (record.configKey == key)
            tiles.duelRecord = std::pair{int(record.correct), int(record.total)};
    _todayTiles = tileList(playTodayTiles(tiles));
    _practiceTiles = tileList(playPracticeTiles(tiles));
    _akten = aktenMap(playAktenSection(in.akten()));
}

// Akten is reset to a map with visible = false rather than emptied, so a QML binding on visible
// reads false instead of undefined.
void PlayViewModel::clear() {
    _nextUp = {};
    _nextUpMap.clear();
    _todayTiles.clear();
    _practiceTiles.clear();
    _akten = {{u"visible"_s, false}};
}

QString PlayViewModel::title() const { return home_screen::playTitle(); }
QString PlayViewModel::todayHeading() const { return home_screen::todayHeading(); }
QString PlayViewModel::practiceHeading() const { return home_screen::practiceHeading(); }
QString PlayViewModel::aktenHeading() const { return home_screen::aktenHeading(); }

// The early return covers the time before inputs exist. Review and mistakes rounds go out through
// startRound as encoded configs, and "none" falls back to plain training.
void PlayViewModel::runNextUp() {
    if (!inputs())
        return;
    switch (_nextUp.action) {
    case PlayNextUp::Action::resume: push(u"/runde/"_s + _nextUp.sessionId); break;
    case PlayNextUp::Action::review: emit startRound(homeReviewConfig(inputs()->stats().dueCount).encode()); break;
    case PlayNextUp::Action::daily: startDaily(); break;
    case PlayNextUp::Action::mistakes: emit startRound(playMistakesConfig().encode()); break;
    case PlayNextUp::Action::none: continueTraining(); break;
    }
}

// Only "daily" is handled specially; any other string is appended to the setup route as it stands,
// so "exam" opens /spielen/einrichten/exam.
void PlayViewModel::openTile(const QString &target) {
    if (target == u"daily"_s)
        startDaily();
    else
        go(u"/spielen/einrichten/"_s + target);
}

} // namespace lumora
