#pragma once

#include <QColor>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>

namespace lumora {

/// Straight-line blend of two ARGB colours, channel by channel, alpha
/// included. `t` is clamped to 0..1, so an overshooting animation curve
/// never produces colours outside the two ends.
QColor lerpColor(const QColor &from, const QColor &to, double t);

/// Blends every QColor property of two values of the same gadget type. The
/// colour groups of the theme are gadgets whose properties are exactly their
/// colours, so one walk over the meta-object keeps each blend complete when a
/// colour is added.
template <typename Gadget>
Gadget lerpColorGadget(const Gadget &from, const Gadget &to, double t) {
    Gadget result = from;
    const QMetaObject &meta = Gadget::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.metaType() != QMetaType::fromType<QColor>() || !property.isWritable())
            continue;
        const QColor a = property.readOnGadget(&from).template value<QColor>();
        const QColor b = property.readOnGadget(&to).template value<QColor>();
        property.writeOnGadget(&result, lerpColor(a, b, t));
    }
    return result;
}

/// Equality of every QColor property, compared as ARGB.
template <typename Gadget>
bool sameColorGadget(const Gadget &a, const Gadget &b) {
    const QMetaObject &meta = Gadget::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.metaType() != QMetaType::fromType<QColor>())
            continue;
        if (property.readOnGadget(&a).template value<QColor>().rgba()
            != property.readOnGadget(&b).template value<QColor>().rgba())
            return false;
    }
    return true;
}

} // namespace lumora
