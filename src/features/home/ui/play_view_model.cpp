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

} // namespace

PlayViewModel::PlayViewModel(QObject *parent) : QObject(parent) {}
PlayViewModel::~PlayViewModel() = default;

QObject *PlayViewModel::sessionObject() const { return _session; }

void PlayViewModel::setSessionObject(QObject *object) {
    auto *session = qobject_cast<AppSession *>(object);
    if (session == _session)
        return;
    delete _inputs;
    _inputs = nullptr;
    _session = session;
    if (_session) {
        _inputs = new HomeInputs(*_session, this);
        connect(_inputs, &HomeInputs::changed, this, &PlayViewModel::changed);
    }
    emit sessionChanged();
    emit changed();
}

bool PlayViewModel::hasSubject() const { return _inputs && _inputs->hasSubject(); }

QVariantMap PlayViewModel::nextUp() const {
    if (!_inputs)
        return {};
    const PlayNextUp next =
        PlayNextUp::of(_inputs->stats(), _session->latestActiveSession().value(), _inputs->dailyRoundReward());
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

QVariantList PlayViewModel::tiles(bool today) const {
    QVariantList out;
    if (!_inputs)
        return out;
    PlayTileInput input;
    input.stats = _inputs->stats();
    input.dailyRoundReward = _inputs->dailyRoundReward();
    const QTimeZone local = QTimeZone::systemTimeZone().isValid() ? QTimeZone::systemTimeZone() : QTimeZone("Europe/Vienna");
    input.nextDue = playNextDueDate(_inputs->examCatalog(), _session->progressMap().value(), _session->nowTicker()->now(), local);
    const QString key = playDuelRecordConfig(_session->examAreaId()).comparisonKey();
    for (const db::DuelRecordRow &record : _session->duelRecords().value())
        if (record.configKey == key)
            input.duelRecord = std::pair{int(record.correct), int(record.total)};
    for (const PlayTile &tile : today ? playTodayTiles(input) : playPracticeTiles(input))
        out << QVariantMap{{u"target"_s, targetName(tile.target)},
                           {u"icon"_s, tile.icon},
                           {u"title"_s, tile.title},
                           {u"shortTitle"_s, tile.shortTitle},
                           {u"subtitle"_s, tile.subtitle},
                           {u"tone"_s, toneName(tile.tone)},
                           {u"spoken"_s, tile.spokenLabel()},
                           {u"hasBadge"_s, tile.badge.has_value()},
                           {u"badgeText"_s, tile.badge ? tile.badge->text : QString()},
                           {u"badgeStyle"_s, tile.badge ? badgeStyleName(tile.badge->style) : QString()},
                           {u"badgeCheck"_s, tile.badge && tile.badge->checkIcon}};
    return out;
}

QVariantList PlayViewModel::todayTiles() const { return tiles(true); }
QVariantList PlayViewModel::practiceTiles() const { return tiles(false); }

QVariantMap PlayViewModel::akten() const {
    if (!_inputs)
        return {{u"visible"_s, false}};
    const PlayAktenSection section = playAktenSection(_inputs->akten());
    QVariantList squares;
    for (bool stamped : section.squares)
        squares << stamped;
    return {{u"visible"_s, section.visible},
            {u"title"_s, section.title},
            {u"squares"_s, squares},
            {u"figures"_s, section.figures},
            {u"spoken"_s, section.spokenLabel}};
}

QString PlayViewModel::title() const { return home_screen::playTitle(); }
QString PlayViewModel::todayHeading() const { return home_screen::todayHeading(); }
QString PlayViewModel::practiceHeading() const { return home_screen::practiceHeading(); }
QString PlayViewModel::aktenHeading() const { return home_screen::aktenHeading(); }

bool PlayViewModel::tilesInGrid(qreal availableWidth, qreal textScale) { return playTilesInGrid(availableWidth, textScale); }

void PlayViewModel::startDaily() {
    const QStringList keys = _session->settings()->settings().preferredSections();
    emit startRound(homeDailyConfig(QSet<QString>(keys.begin(), keys.end())).encode());
}

void PlayViewModel::runNextUp() {
    if (!_inputs)
        return;
    const PlayNextUp next =
        PlayNextUp::of(_inputs->stats(), _session->latestActiveSession().value(), _inputs->dailyRoundReward());
    switch (next.action) {
    case PlayNextUp::Action::resume: _session->router()->push(u"/runde/"_s + next.sessionId); break;
    case PlayNextUp::Action::review: emit startRound(homeReviewConfig(_inputs->stats().dueCount).encode()); break;
    case PlayNextUp::Action::daily: startDaily(); break;
    case PlayNextUp::Action::mistakes: emit startRound(playMistakesConfig().encode()); break;
    case PlayNextUp::Action::none: continueTraining(); break;
    }
}

void PlayViewModel::openTile(const QString &target) {
    if (!_session)
        return;
    if (target == u"daily"_s)
        startDaily();
    else
        _session->router()->go(u"/spielen/einrichten/"_s + target);
}

void PlayViewModel::openAkten() {
    if (_session)
        _session->router()->go(u"/spielen/akten"_s);
}

void PlayViewModel::continueTraining() {
    if (_session)
        _session->router()->go(u"/spielen/einrichten/training"_s);
}

} // namespace lumora
