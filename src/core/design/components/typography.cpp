/*
 * Keeps one attached Typography object per QML item to decide whether its subtree uses the serif
 * question scale or the interface scale. An explicit `serif` makes the item a scope. Other items
 * take the value of the nearest ancestor scope and resolve again when a parent link on the way up
 * changes, or when that scope changes.
 */
#include "typography.h"

#include <QQuickItem>

namespace lumora {

namespace {
const TypeScale &interfaceText() {
    // Each function-local static is built once, on first use; text() returns a copy of it.
    static const TypeScale scale = TypeScale::interfaceScale();
    return scale;
}
const TypeScale &serifText() {
    static const TypeScale scale = TypeScale::questionScale();
    return scale;
}
} // namespace

Typography::Typography(QObject *attachee) : QObject(attachee), _item(qobject_cast<QQuickItem *>(attachee)) {
    resolve();
}

Typography *Typography::qmlAttachedProperties(QObject *object) { return new Typography(object); }

// A value set on the item itself wins over one inherited from an ancestor.
bool Typography::serif() const { return _explicit ? _serif : _resolvedSerif; }

void Typography::setSerif(bool serif) {
    // Compares the effective value before and after, so setting what is already inherited emits
    // nothing.
    const bool before = this->serif();
    _explicit = true;
    _serif = serif;
    if (before != this->serif())
        emit changed();
}

TypeScale Typography::text() const { return serif() ? serifText() : interfaceText(); }

Typography *Typography::nearestScope() const {
    // Starts at the parent and does not create attached objects, so items that never touched
    // Typography are skipped. An item counts as a scope only once serif has been set on it.
    for (QQuickItem *up = _item ? _item->parentItem() : nullptr; up; up = up->parentItem()) {
        auto *scope = qobject_cast<Typography *>(qmlAttachedPropertiesObject<Typography>(up, false));
        if (scope && scope->_explicit)
            return scope;
    }
    return nullptr;
}

// Watches the parent links up to the nearest scope and that scope's value,
// so a delegate parented late or a subtree moved into a scope follows.
void Typography::resolve() {
    // Old connections are dropped first, so repeated resolves don't pile up duplicate watches.
    for (const auto &watch : std::as_const(_watches))
        disconnect(watch);
    _watches.clear();
    if (!_item)
        return;
    const bool before = serif();
    Typography *scope = nearestScope();
    _resolvedSerif = scope && scope->_serif;
    for (QQuickItem *up = _item; up; up = up->parentItem()) {
        _watches << connect(up, &QQuickItem::parentChanged, this, &Typography::resolve);
        auto *attached = qobject_cast<Typography *>(qmlAttachedPropertiesObject<Typography>(up, false));
        // The climb stops at the scope, because links above it can no longer change the result;
        // with no scope it watches every ancestor.
        if (up != _item && attached && attached == scope) {
            _watches << connect(attached, &Typography::changed, this, &Typography::resolve);
            break;
        }
    }
    if (before != serif())
        emit changed();
}

} // namespace lumora
