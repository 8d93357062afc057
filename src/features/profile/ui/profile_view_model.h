#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <memory>

namespace lumora {

class AppSession;
class HomeInputs;

namespace db {
template <class T>
class Watch;
}

/// The profile tab's texts and figures, ready to bind: the level header,
/// the readiness of every subject and the rows that lead to the profile's
/// pages. Follows the session's live values; a burst of changes is shown
/// with one rebuild.
class ProfileViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The running app's session (an AppSession).
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString readinessHeading READ readinessHeading CONSTANT)
    Q_PROPERTY(QString learningHeading READ learningHeading CONSTANT)
    Q_PROPERTY(QString accountHeading READ accountHeading CONSTANT)
    Q_PROPERTY(QString informationHeading READ informationHeading CONSTANT)
    /// "LEVEL 3 · STUDIENASSISTENZ".
    Q_PROPERTY(QString levelLine READ levelLine NOTIFY changed)
    Q_PROPERTY(double xpFraction READ xpFraction NOTIFY changed)
    Q_PROPERTY(QString xpSpoken READ xpSpoken NOTIFY changed)
    Q_PROPERTY(QString xpLine READ xpLine NOTIFY changed)
    /// The chosen subject; empty without one. label, tag, secure, working,
    /// open, total, spoken, legend (each: kind "secure"/"working"/"open",
    /// text), sections (each: label, value, fraction, spoken).
    Q_PROPERTY(QVariantMap activeExam READ activeExam NOTIFY changed)
    /// The other subjects. Each: areaId, label, line, chooseSpoken.
    Q_PROPERTY(QVariantList otherExams READ otherExams NOTIFY changed)
    Q_PROPERTY(QString chooseLabel READ chooseLabel CONSTANT)
    /// Each: title, value, hasValue, target, primary.
    Q_PROPERTY(QVariantList learningRows READ learningRows NOTIFY changed)
    Q_PROPERTY(QVariantList accountRows READ accountRows NOTIFY changed)
    Q_PROPERTY(QVariantList informationRows READ informationRows NOTIFY changed)

public:
    explicit ProfileViewModel(QObject *parent = nullptr);
    ~ProfileViewModel() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    void setSession(AppSession *session);

    QString title() const;
    QString readinessHeading() const;
    QString learningHeading() const;
    QString accountHeading() const;
    QString informationHeading() const;
    QString levelLine() const { return _levelLine; }
    double xpFraction() const { return _xpFraction; }
    QString xpSpoken() const { return _xpSpoken; }
    QString xpLine() const { return _xpLine; }
    QVariantMap activeExam() const { return _activeExam; }
    QVariantList otherExams() const { return _otherExams; }
    QString chooseLabel() const;
    QVariantList learningRows() const { return _learningRows; }
    QVariantList accountRows() const { return _accountRows; }
    QVariantList informationRows() const { return _informationRows; }

    /// A row's target: a page of the profile tab is switched to, any other
    /// page opens on top, so that going back returns here.
    Q_INVOKABLE void open(const QString &target);

signals:
    void sessionChanged();
    void changed();

private:
    void scheduleRebuild();
    void rebuild();

    QPointer<AppSession> _session;
    HomeInputs *_inputs = nullptr;
    QList<QMetaObject::Connection> _connections;
    std::unique_ptr<db::Watch<QStringList>> _achievements;
    bool _rebuildPending = false;

    QString _levelLine;
    double _xpFraction = 0;
    QString _xpSpoken;
    QString _xpLine;
    QVariantMap _activeExam;
    QVariantList _otherExams;
    QVariantList _learningRows;
    QVariantList _accountRows;
    QVariantList _informationRows;
};

} // namespace lumora
