/*
 * Turns a session's subject figures into QML-ready lists and texts. SubjectChoiceSource lives as a
 * child of its AppSession and listens to progress, exam-area and tick changes. It rebuilds the
 * entry maps once per change and emits changed. Each SubjectChoiceModel bound to that session then
 * copies the lists in recompute. Choosing a subject goes through the session's settings, and
 * opening subject pages through its router.
 */
#include "subject_choice_model.h"
#include "subject_choice_source.h"

#include "app/session/app_session.h"
#include "features/catalog/domain/catalog.h"
#include "features/exams/domain/subject_figures.h"

#include <QDebug>
#include <QFuture>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// The value is handed over as a string; primary marks a figure for highlighting.
QVariantMap fact(int value, const QString &label, bool primary) {
    return {{u"value"_s, QString::number(value)}, {u"label"_s, label}, {u"primary"_s, primary}};
}

// Only the mastered fact can be primary, and only once at least one question is mastered.
QVariantMap subjectEntry(const SubjectFigures &f) {
    const QVariantList facts{fact(f.packageCount, subject_texts::packageFactLabel(f.packageCount), false),
                             fact(f.playable, u"Fragen"_s, false), fact(f.mastered, u"Gefestigt"_s, f.mastered >= 1)};
    return {{u"areaId"_s, f.areaId},
            {u"label"_s, f.label},
            {u"line"_s, subject_texts::progressLine(f)},
            {u"tileSpoken"_s, subject_texts::tileAccessibleLabel(f)},
            {u"subtitle"_s, subject_texts::subtitle(f)},
            {u"chosen"_s, f.chosen},
            {u"facts"_s, facts},
            {u"factsSpoken"_s, subject_texts::factBoxLabel(f)},
            {u"chooseSpoken"_s, subject_texts::chooseAccessibleLabel(f.label)},
            {u"pictureSpoken"_s, subject_texts::pictureAccessibleLabel(f.label)}};
}

} // namespace

SubjectChoiceModel::SubjectChoiceModel(QObject *parent) : QObject(parent) {}

QObject *SubjectChoiceModel::sessionObject() const { return _session; }
void SubjectChoiceModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

// Old connections are dropped first, so a previous session's source can no longer trigger
// recompute. With a null session, recompute still runs and clears the copied lists.
void SubjectChoiceModel::setSession(AppSession *session) {
    if (session == _session)
        return;
    for (const QMetaObject::Connection &c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _session = session;
    if (_session)
        _connections << connect(SubjectChoiceSource::of(*_session), &SubjectChoiceSource::changed, this,
                                &SubjectChoiceModel::recompute);
    recompute();
    emit sessionChanged();
}

// Reset first, so without a session the model shows an empty list, no chosen label and anyChosen
// false; changed fires either way.
void SubjectChoiceModel::recompute() {
    _subjects.clear();
    _chosenLabel.clear();
    _anyChosen = false;
    if (_session) {
        const SubjectChoiceSource *source = SubjectChoiceSource::of(*_session);
        _subjects = source->subjects();
        _anyChosen = source->anyChosen();
        _chosenLabel = source->chosenLabel();
    }
    emit changed();
}

// Finds a direct child of this type. Since the constructor parents each new source to the session,
// later calls get the one already made.
SubjectChoiceSource *SubjectChoiceSource::of(AppSession &session) {
    if (auto *existing = session.findChild<SubjectChoiceSource *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new SubjectChoiceSource(session);
}

// recompute runs before changed, so models read fresh lists in their slots. The constructor's own
// recompute emits nothing, because no model is connected yet.
SubjectChoiceSource::SubjectChoiceSource(AppSession &session) : QObject(&session), _session(session) {
    const auto again = [this] {
        recompute();
        emit changed();
    };
    connect(&_session.progressMap(), &db::WatchBase::changed, this, again);
    connect(&_session, &AppSession::examAreaChanged, this, again);
    connect(_session.nowTicker(), &NowTicker::ticked, this, again);
    recompute();
}

// Entries keep the order of the figures. If more than one figure were marked chosen, the label of
// the last one would stay.
void SubjectChoiceSource::recompute() {
    _subjects.clear();
    _chosenLabel.clear();
    _anyChosen = false;
    const QString chosen = _session.examAreaId();
    const QList<SubjectFigures> figures =
        subjectFigures(*_session.boot().catalog, _session.progressMap().value(), _session.nowTicker()->now(), chosen);
    for (const SubjectFigures &f : figures) {
        _subjects << subjectEntry(f);
        if (f.chosen) {
            _anyChosen = true;
            _chosenLabel = f.label;
        }
    }
}

QString SubjectChoiceModel::pickerTitle() const { return subject_texts::pickerTitle(_anyChosen); }

// Empty when nothing is chosen, as is lineSpoken.
QString SubjectChoiceModel::switchSpoken() const {
    return _anyChosen ? subject_texts::switchAccessibleLabel(_chosenLabel) : QString();
}

QString SubjectChoiceModel::lineSpoken() const {
    return _anyChosen ? subject_texts::subjectLineAccessibleLabel(_chosenLabel) : QString();
}

// _pending counts overlapping selections, so busy stays true until the last write settles. Without
// a session or with an empty id, nothing is written and no signal is emitted.
void SubjectChoiceModel::selectExam(const QString &areaId) {
    if (!_session || areaId.isEmpty())
        return;
    ++_pending;
    emit busyChanged();
    const auto finish = [this] {
        --_pending;
        emit busyChanged();
    };
    // The setting is in effect at once; only the stored row waits for the worker.
    _session->settings()
        ->setActiveExam(areaId)
        .then(this,
              [this, areaId, finish] {
                  // finish runs before selected, so busy is already false for listeners of
                  // selected.
                  finish();
                  emit selected(areaId);
              })
        .onFailed(this, [this, areaId, finish] {
            // As on success, busy drops before selectFailed reaches listeners.
            finish();
            qWarning() << "The chosen subject was not stored:" << areaId;
            emit selectFailed(areaId);
        });
}

void SubjectChoiceModel::openSubject(const QString &areaId) {
    // Does nothing without a session; openAllSubjects behaves the same.
    if (_session)
        _session->router()->push(u"/faecher/"_s + areaId);
}

void SubjectChoiceModel::openAllSubjects() {
    if (_session)
        _session->router()->push(u"/faecher"_s);
}

// Strictly above: a scale of exactly 1.3 does not stack.
bool SubjectChoiceModel::stacks(qreal textScale) { return textScale > 1.3; }

} // namespace lumora
