/*
 * Backs one subject page. For its area id, it computes the figures of the whole catalog and picks
 * this area's page view. It flattens that view's package cards into maps for QML, and redoes all
 * of this on every progress, exam-area or tick change of the session. The head layout values are
 * derived from the top inset on each read. Choosing, going back and closing go through the
 * session's settings and router.
 */
#include "subject_page_model.h"

#include "app/session/app_session.h"
#include "core/design/painters/seal_art.h"
#include "features/catalog/domain/catalog.h"

#include <QDebug>
#include <QFuture>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

SubjectPageModel::SubjectPageModel(QObject *parent) : QObject(parent) {}

QObject *SubjectPageModel::sessionObject() const { return _session; }
void SubjectPageModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

// Unlike SubjectChoiceModel, this connects straight to the session, so each page model recomputes
// on its own.
void SubjectPageModel::setSession(AppSession *session) {
    if (session == _session)
        return;
    for (const QMetaObject::Connection &c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _session = session;
    if (_session) {
        const auto again = [this] { recompute(); };
        _connections << connect(&_session->progressMap(), &db::WatchBase::changed, this, again)
                     << connect(_session, &AppSession::examAreaChanged, this, again)
                     << connect(_session->nowTicker(), &NowTicker::ticked, this, again);
    }
    recompute();
    emit sessionChanged();
}

void SubjectPageModel::setAreaId(const QString &areaId) {
    if (areaId == _areaId)
        return;
    _areaId = areaId;
    // areaIdChanged is emitted before recompute, so its listeners still see found and label of the
    // previous area.
    emit areaIdChanged();
    recompute();
}

void SubjectPageModel::setTopInset(qreal inset) {
    // qFuzzyCompare is unreliable with zero, so both sides are shifted by 1 to let a zero inset
    // compare.
    if (qFuzzyCompare(inset + 1, _topInset + 1))
        return;
    _topInset = inset;
    emit topInsetChanged();
}

void SubjectPageModel::recompute() {
    _view.reset();
    _packages.clear();
    // Without a session or an id the page reports not found and has no packages.
    if (_session && !_areaId.isEmpty()) {
        const Catalog &catalog = *_session->boot().catalog;
        const QList<SubjectFigures> figures = subjectFigures(catalog, _session->progressMap().value(),
                                                             _session->nowTicker()->now(), _session->examAreaId());
        _view = subject_page::page(catalog, figures, _areaId);
        // When no view comes back, found stays false and packages stay empty.
        if (_view)
            for (const PackageCardView &p : _view->packages)
                _packages << QVariantMap{{u"id"_s, p.id},
                                         {u"label"_s, p.label},
                                         {u"countLine"_s, p.countLine},
                                         {u"description"_s, p.description.value_or(QString())}};
    }
    emit changed();
}

QString SubjectPageModel::serifFamily() const { return sealFamily(); }

void SubjectPageModel::choose() {
    // Without a view, or when the area is already chosen, nothing is written.
    if (!_session || !_view || _view->figures.chosen)
        return;
    const QString areaId = _areaId;
    // The choice is in effect at once; a failed write keeps it for this run only.
    _session->settings()->setActiveExam(areaId).onFailed(
        this, [areaId] { qWarning() << "The chosen subject was not stored:" << areaId; });
}

void SubjectPageModel::back() {
    // Goes to /start only when pop reports nothing to pop.
    if (_session && !_session->router()->pop())
        _session->router()->go(u"/start"_s);
}

void SubjectPageModel::closeIfPossible() {
    // A second choice stored while the page is on its way out must not close
    // the page underneath as well.
    if (_closed || !_session || !_session->router()->canPop())
        return;
    // _closed is never reset, so one model pops the page at most once.
    _closed = true;
    _session->router()->pop();
}

} // namespace lumora
