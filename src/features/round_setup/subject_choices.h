#pragma once

#include "round_launcher.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lumora {

class AppSession;

/// The subjects a page offers when a round needs one and none is chosen:
/// choosing one makes it the active subject and continues the waiting start.
/// Stands in for the app's shared subject picker on these pages.
class SubjectChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY subjectsChanged)
    Q_PROPERTY(lumora::RoundLauncher *launcher READ launcher WRITE setLauncher NOTIFY launcherChanged)
    /// Each: id, label.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY subjectsChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)

public:
    explicit SubjectChoices(QObject *parent = nullptr);

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    RoundLauncher *launcher() const { return _launcher; }
    void setLauncher(RoundLauncher *launcher);
    QVariantList subjects() const;
    static QString title();
    static QString closeLabel();

    /// Makes the subject active and starts the waiting round in it.
    Q_INVOKABLE void choose(const QString &areaId, const QString &configJson);

signals:
    void subjectsChanged();
    void launcherChanged();

private:
    QPointer<AppSession> _session;
    QPointer<RoundLauncher> _launcher;
};

} // namespace lumora
