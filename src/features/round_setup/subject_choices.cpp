/*
 * Lists the catalog's areas as subjects. Choosing one stores it as the active exam and resumes the
 * launcher's waiting start. Session and launcher are both guarded pointers, so either may vanish.
 * Without a session a choice does nothing; without a launcher it only stores the choice.
 */
#include "subject_choices.h"

#include "app/session/app_session.h"
#include "round_launcher.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

SubjectChoices::SubjectChoices(QObject *parent) : QObject(parent) {}

QObject *SubjectChoices::sessionObject() const { return _session.data(); }

// An object that is not a session casts to null and clears the session. The subject list depends
// on the session, so its signal fires.
void SubjectChoices::setSessionObject(QObject *session) {
    auto *typed = qobject_cast<AppSession *>(session);
    if (typed == _session)
        return;
    _session = typed;
    emit subjectsChanged();
}

void SubjectChoices::setLauncher(RoundLauncher *launcher) {
    if (launcher == _launcher)
        return;
    _launcher = launcher;
    emit launcherChanged();
}

// Empty without a session; otherwise one id-and-label map per catalog area, in the catalog's
// order.
QVariantList SubjectChoices::subjects() const {
    QVariantList out;
    if (!_session)
        return out;
    for (const Area &area : _session->boot().catalog->areas())
        out << QVariantMap{{u"id"_s, area.id}, {u"label"_s, area.label}};
    return out;
}

QString SubjectChoices::title() { return u"Fach wählen"_s; }

QString SubjectChoices::closeLabel() { return u"Schließen"_s; }

// A missing session or an empty id is ignored. The setting is written even when no launcher is
// set.
void SubjectChoices::choose(const QString &areaId, const QString &configJson) {
    if (!_session || areaId.isEmpty())
        return;
    _session->settings()->setActiveExam(areaId);
    if (_launcher)
        _launcher->continueWithSubject(areaId, configJson);
}

} // namespace lumora
