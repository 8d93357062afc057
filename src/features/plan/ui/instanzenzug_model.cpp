/*
 * Builds the Instanzenzug page's QML properties from the dashboard's home inputs and carries out
 * its actions. rebuild copies the summary, the all-done line and the cards from instanzenzug_page
 * into QVariantMaps whose keys the page reads, and clear empties them again. dueNow counts the
 * playable catalog questions whose stored progress is due at the clock's instant, and
 * continueLearning uses that count to choose between a review round and the training setup.
 * Without a session, back and continueLearning do nothing and dueNow returns 0.
 */
#include "instanzenzug_model.h"

#include "app/session/app_session.h"
#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question.h"
#include "features/home/domain/home_rules.h"
#include "features/plan/domain/instanzenzug_page.h"
#include "features/progress/data/progress_map.h"
#include "home_inputs.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace page = instanzenzug_page;

namespace {

// Gives the strings the cards' "status" key carries; locked falls through to the return after the
// switch, so a value outside the enum also reads as "locked".
QString statusName(InstanzStatus status) {
    switch (status) {
    case InstanzStatus::done: return u"done"_s;
    case InstanzStatus::current: return u"current"_s;
    case InstanzStatus::locked: break;
    }
    return u"locked"_s;
}

} // namespace

InstanzenzugModel::InstanzenzugModel(QObject *parent) : DashboardViewModel(parent) {}

QString InstanzenzugModel::title() const { return u"Instanzenzug"_s; }
QString InstanzenzugModel::note() const { return page::note(); }
QString InstanzenzugModel::continueLabel() const { return page::continueLabel(); }

void InstanzenzugModel::back() {
    if (session())
        session()->router()->pop();
}

qint64 InstanzenzugModel::dueNow() const {
    if (!session())
        return 0;
    const Instant now = session()->clock().now();
    const ProgressMap &progress = session()->progressMap().value();
    qint64 due = 0;
    // A question without a progress entry is skipped, so an unseen question never counts as due.
    for (const Question *question : session()->examCatalog()->playable())
        if (const QuestionProgress *p = progress.find(question->id); p && p->isDue(now))
            ++due;
    return due;
}

void InstanzenzugModel::continueLearning() {
    if (!session())
        return;
    const qint64 due = dueNow();
    // With nothing due there is no review to start, so the training setup opens; otherwise the
    // encoded review config, sized to the due count, goes out with startRound.
    if (due == 0)
        go(u"/spielen/einrichten/training"_s);
    else
        emit startRound(homeReviewConfig(due).encode());
}

void InstanzenzugModel::rebuild() {
    // inputs() is dereferenced without a check, so rebuild relies on being called only while
    // inputs exist.
    const HomeInputs &in = *inputs();
    const Instanzenzug &zug = in.instanzenzug();
    _summary = page::summary(in.subjectLabel(), zug.mastered, zug.total);
    _allDone = page::allDoneLine(zug);
    _cards.clear();
    for (const page::Card &card : page::cards(zug)) {
        QVariantList fills;
        // Each fill is copied on its own so QML receives a plain list of numbers.
        for (qreal fill : card.fills)
            fills << fill;
        _cards << QVariantMap{{u"status"_s, statusName(card.status)},
                              {u"numeral"_s, card.numeral},
                              {u"label"_s, card.label},
                              {u"line"_s, card.line},
                              {u"progress"_s, card.progress},
                              {u"ofSpan"_s, card.ofSpan},
                              {u"detail"_s, card.detail},
                              {u"fills"_s, fills},
                              {u"spoken"_s, card.spoken},
                              {u"mutedConnectorBelow"_s, card.mutedConnectorBelow}};
    }
}

void InstanzenzugModel::clear() {
    _summary.clear();
    _allDone.clear();
    _cards.clear();
}

} // namespace lumora
