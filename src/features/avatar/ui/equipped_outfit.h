#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>

class QQmlEngine;

namespace lumora {

/// The outfit the learner wears, as the avatar items of one engine see it
/// when they are given no avatar of their own. The running app hands it the
/// session's outfit controller; any object with an `avatarId` property and
/// its notify signal serves. Without a source it names no avatar, and the
/// items show the default one.
class EquippedOutfit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    /// The equipped avatar's id; empty without a source.
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY avatarIdChanged)

public:
    explicit EquippedOutfit(QObject *parent = nullptr);

    /// The engine's instance, or null when the engine does not have the module.
    static EquippedOutfit *of(QQmlEngine *engine);

    QObject *source() const { return _source; }
    void setSource(QObject *source);
    QString avatarId() const { return _avatarId; }

signals:
    void sourceChanged();
    void avatarIdChanged();

private:
    Q_SLOT void read();
    void attach(QObject *source);

    QPointer<QObject> _source;
    QMetaObject::Connection _connection;
    QMetaObject::Connection _destroyed;
    QString _avatarId;
};

} // namespace lumora
