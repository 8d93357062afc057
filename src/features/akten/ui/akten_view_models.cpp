/*
 * QML view models for the Akten overview and the detail page of one Akte. On `rebuild` each model
 * takes the session's Akten from `inputs()`, asks `akten_view` for the domain view and flattens
 * its cards or tiles into QVariant maps for QML; `clear` empties everything. The detail model
 * rebuilds whenever its Akte id changes, and starting a round emits `startRound` with the encoded
 * quiz config.
 */
#include "akten_view_models.h"

#include "app/session/app_session.h"
#include "features/avatar/domain/character_mood.h"
#include "home_inputs.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// Counts the filled dots, so QML gets the stamp count and the stage count as numbers instead of
// reading them out of `stampsLine`.
QVariantMap cardMap(const AkteCardView &c) {
    QVariantList dots;
    int stamps = 0;
    for (bool filled : c.dots) {
        dots << filled;
        stamps += filled ? 1 : 0;
    }
    return {{u"akteId"_s, c.akteId},         {u"title"_s, c.title},
            {u"subtitle"_s, c.subtitle},     {u"dots"_s, dots},
            {u"stamps"_s, stamps},           {u"stageCount"_s, int(c.dots.size())},
            {u"stampsLine"_s, c.stampsLine}, {u"anyStamped"_s, c.anyStamped},
            {u"completed"_s, c.completed},   {u"spoken"_s, c.spoken}};
}

QVariantList cardList(const QList<AkteCardView> &cards) {
    QVariantList out;
    for (const AkteCardView &c : cards)
        out << cardMap(c);
    return out;
}

// `outlined` falls through to the final return, which also covers any value outside the enum.
QString buttonName(StageTileView::Button button) {
    switch (button) {
    case StageTileView::Button::none: return u"none"_s;
    case StageTileView::Button::filled: return u"filled"_s;
    case StageTileView::Button::outlined: break;
    }
    return u"outlined"_s;
}

// An unplayed tile gives `best` as an empty string; only a locked tile carries the locked note.
QVariantMap tileMap(const StageTileView &t) {
    return {{u"number"_s, t.number},
            {u"finalRound"_s, t.finalRound},
            {u"heading"_s, t.heading},
            {u"line"_s, t.line},
            {u"best"_s, t.best.value_or(QString())},
            {u"stamped"_s, t.stamped},
            {u"next"_s, t.next},
            {u"locked"_s, t.locked},
            {u"button"_s, buttonName(t.button)},
            {u"buttonText"_s, t.buttonText},
            {u"lockedNote"_s, t.locked ? akten_view::lockedNote() : QString()}};
}

} // namespace

void AktenViewModel::rebuild() {
    _view = akten_view::overview(inputs()->akten());
    _sectionCards = cardList(_view.sectionCards);
    _caseFileCards = cardList(_view.caseFileCards);
}

void AktenViewModel::clear() {
    _view = {};
    _sectionCards.clear();
    _caseFileCards.clear();
}

void AktenViewModel::openAkte(const QString &akteId) { go(u"/spielen/akten/"_s + akteId); }

// Pops the router's history; when there is nothing to pop it goes to "/spielen". Without a session
// nothing happens.
void AktenViewModel::back() {
    if (session() && !session()->router()->pop())
        go(u"/spielen"_s);
}

// Setting the same id does nothing. The view is rebuilt only when inputs are available, but
// `changed` is emitted either way.
void AkteDetailViewModel::setAkteId(const QString &akteId) {
    if (akteId == _akteId)
        return;
    _akteId = akteId;
    emit akteIdChanged();
    if (inputs())
        rebuild();
    emit changed();
}

// Turns the page's mood into the integer value of the matching CharacterMood for QML.
int AkteDetailViewModel::mood() const {
    switch (_view.mood) {
    case AkteMood::happy: return int(CharacterMood::happy);
    case AkteMood::motivate: return int(CharacterMood::motivate);
    case AkteMood::thinking: break;
    }
    return int(CharacterMood::thinking);
}

void AkteDetailViewModel::rebuild() {
    _view = akten_view::detail(inputs()->akten(), _akteId);
    _stages.clear();
    for (const StageTileView &t : _view.stages)
        _stages << tileMap(t);
    // An Akte without a final round gives an empty map.
    _finalRound = _view.finalRound ? tileMap(*_view.finalRound) : QVariantMap();
}

void AkteDetailViewModel::clear() {
    _view = {};
    _stages.clear();
    _finalRound.clear();
}

// Does nothing without inputs, for an unknown id, for the final round (number 0) before the Akte's
// stages are done, or for a stage number the Akte lacks.
void AkteDetailViewModel::start(int stageNumber) {
    if (!inputs())
        return;
    const AkteOverview *overview = akten_view::find(inputs()->akten(), _akteId);
    if (!overview)
        return;
    if (stageNumber == 0 && !overview->stagesDone())
        return;
    if (const auto config = akten_view::stageConfig(overview->akte, stageNumber))
        emit startRound(config->encode());
}

void AkteDetailViewModel::back() {
    if (session() && !session()->router()->pop())
        go(u"/spielen/akten"_s);
}

} // namespace lumora
