/*
 * Mirrors the avatarId of whatever source object it is given: attach wires the source's notify
 * signal and its destroyed signal to read, and read copies the property, announcing it only when
 * the value differs. The source is held by QPointer, so a destroyed source reads as null.
 */
#include "equipped_outfit.h"

#include <QMetaProperty>
#include <QQmlEngine>

namespace lumora {

EquippedOutfit::EquippedOutfit(QObject *parent) : QObject(parent) {}

EquippedOutfit *EquippedOutfit::of(QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    // qmlTypeId gives -1 when the module is not registered with that URI and version, which makes
    // this return null.
    const int typeId = qmlTypeId("Lumora.Avatar", 1, 0, "EquippedOutfit");
    return typeId < 0 ? nullptr : engine->singletonInstance<EquippedOutfit *>(typeId);
}

void EquippedOutfit::setSource(QObject *source)
{
    if (source == _source)
        return;
    attach(source);
    emit sourceChanged();
    read();
}

void EquippedOutfit::attach(QObject *source)
{
    // Cutting both old connections first means a replaced source can no longer trigger read or
    // reset this object.
    disconnect(_connection);
    disconnect(_destroyed);
    _source = source;
    if (!source)
        return;
    const QMetaObject *meta = source->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty("avatarId"));
    // With no avatarId property, the index is -1 and the property is invalid, so nothing is
    // connected and read runs only on attach.
    if (property.hasNotifySignal())
        _connection = connect(source, property.notifySignal(), this,
                              metaObject()->method(metaObject()->indexOfMethod("read()")));
    // A session that ends takes its controller along; the items fall back to the default avatar.
    _destroyed = connect(source, &QObject::destroyed, this, [this] {
        attach(nullptr);
        emit sourceChanged();
        read();
    });
}

void EquippedOutfit::read()
{
    const QString id = _source ? _source->property("avatarId").toString() : QString();
    // An unchanged id, including empty to empty, emits nothing.
    if (id == _avatarId)
        return;
    _avatarId = id;
    emit avatarIdChanged();
}

} // namespace lumora
