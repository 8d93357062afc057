#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lumora {

class AppSession;

/// The subject choice as the picker sheet, the chooser and the subject
/// switches show it: every area of the catalog with its learning figures
/// and texts, the chosen one marked, and `selectExam`, the one way to make
/// an area the chosen subject. Follows the progress, the choice and the
/// minute tick of the session it is given.
class SubjectChoiceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The running app's session (an AppSession).
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    /// Each: areaId, label, line, tileSpoken, subtitle, chosen, facts (value,
    /// label, primary), factsSpoken, chooseSpoken, pictureSpoken.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY changed)
    Q_PROPERTY(bool anyChosen READ anyChosen NOTIFY changed)
    Q_PROPERTY(QString chosenLabel READ chosenLabel NOTIFY changed)
    /// "Fach wählen" or "Fach wechseln".
    Q_PROPERTY(QString pickerTitle READ pickerTitle NOTIFY changed)
    /// "Fach {label}. Fach wechseln".
    Q_PROPERTY(QString switchSpoken READ switchSpoken NOTIFY changed)
    /// "Fach {label}".
    Q_PROPERTY(QString lineSpoken READ lineSpoken NOTIFY changed)
    /// Whether a selection is being stored.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit SubjectChoiceModel(QObject *parent = nullptr);

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    void setSession(AppSession *session);

    QVariantList subjects() const { return _subjects; }
    bool anyChosen() const { return _anyChosen; }
    QString chosenLabel() const { return _chosenLabel; }
    QString pickerTitle() const;
    QString switchSpoken() const;
    QString lineSpoken() const;
    bool busy() const { return _pending > 0; }

    /// Makes the area the chosen subject; `selected` follows once the
    /// setting is stored, `selectFailed` when the write failed (the choice
    /// then holds for the running app only).
    Q_INVOKABLE void selectExam(const QString &areaId);
    /// Pushes the subject page of one area ("/faecher/{id}").
    Q_INVOKABLE void openSubject(const QString &areaId);
    /// Pushes the subjects page ("/faecher").
    Q_INVOKABLE void openAllSubjects();

    /// Above a text scale of 1.3 the subject line and the block's buttons stack.
    Q_INVOKABLE static bool stacks(qreal textScale);

signals:
    void sessionChanged();
    void changed();
    void busyChanged();
    void selected(const QString &areaId);
    void selectFailed(const QString &areaId);

private:
    void recompute();

    QPointer<AppSession> _session;
    QList<QMetaObject::Connection> _connections;
    QVariantList _subjects;
    QString _chosenLabel;
    bool _anyChosen = false;
    int _pending = 0;
};

} // namespace lumora
