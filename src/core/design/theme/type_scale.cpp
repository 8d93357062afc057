/*
 * Builds the two fifteen-style type scales. base fills every style with one face and fixed size,
 * weight, tracking and line height. interfaceScale and questionScale each start from base in their
 * own face and override chosen styles through apply. A part left as keep stays at its base value.
 * style() finds a style by its property name through the gadget's meta-object.
 */
#include "core/design/theme/type_scale.h"

#include <QMetaObject>
#include <QMetaProperty>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// A change to a style: an absent part keeps the base value.
struct Change {
    // The size has no optional form, so every change sets pixelSize.
    qreal size;
    std::optional<int> weight;
    std::optional<qreal> letterSpacing;
    std::optional<qreal> height;
};

void apply(TextStyle &style, const Change &change) {
    // Example: {16, keep, 0, 1.45} on bodyLarge gives size 16 and keeps weight 400. It changes
    // spacing from 0.5 to 0 and height from 1.50 to 1.45.
    style.pixelSize = change.size;
    if (change.weight)
        style.weight = *change.weight;
    if (change.letterSpacing)
        style.letterSpacing = *change.letterSpacing;
    if (change.height)
        style.height = *change.height;
}

TextStyle make(const QString &family, const QStringList &fallbacks, qreal size, int weight, qreal spacing,
               qreal height) {
    TextStyle s;
    s.family = family;
    s.fallbacks = fallbacks;
    s.pixelSize = size;
    s.weight = weight;
    s.letterSpacing = spacing;
    s.height = height;
    return s;
}

// Leaves an optional part of a Change empty, so apply keeps the base value for it.
constexpr auto keep = std::nullopt;

} // namespace

QString interfaceFontFamily() {
    return u"Instrument Sans"_s;
}

QStringList interfaceFontFallbacks() {
    // Fallbacks are listed in order of preference and end in a generic family.
    return {u"Segoe UI"_s, u"Roboto"_s, u"Helvetica Neue"_s, u"Arial"_s, u"sans-serif"_s};
}

QString questionFontFamily() {
    return u"Times New Roman"_s;
}

QStringList questionFontFallbacks() {
    return {u"Times"_s, u"Tinos"_s, u"Liberation Serif"_s, u"Noto Serif"_s, u"serif"_s, u"Georgia"_s};
}

TypeScale TypeScale::base(const QString &family, const QStringList &fallbacks) {
    // Sizes, weights, tracking and line heights of the 2021 standard scale.
    TypeScale t;
    t.displayLarge = make(family, fallbacks, 57, 400, -0.25, 1.12);
    t.displayMedium = make(family, fallbacks, 45, 400, 0, 1.16);
    t.displaySmall = make(family, fallbacks, 36, 400, 0, 1.22);
    t.headlineLarge = make(family, fallbacks, 32, 400, 0, 1.25);
    t.headlineMedium = make(family, fallbacks, 28, 400, 0, 1.29);
    t.headlineSmall = make(family, fallbacks, 24, 400, 0, 1.33);
    t.titleLarge = make(family, fallbacks, 22, 400, 0, 1.27);
    t.titleMedium = make(family, fallbacks, 16, 500, 0.15, 1.50);
    t.titleSmall = make(family, fallbacks, 14, 500, 0.1, 1.43);
    t.bodyLarge = make(family, fallbacks, 16, 400, 0.5, 1.50);
    t.bodyMedium = make(family, fallbacks, 14, 400, 0.25, 1.43);
    t.bodySmall = make(family, fallbacks, 12, 400, 0.4, 1.33);
    t.labelLarge = make(family, fallbacks, 14, 500, 0.1, 1.43);
    t.labelMedium = make(family, fallbacks, 12, 500, 0.5, 1.33);
    t.labelSmall = make(family, fallbacks, 11, 500, 0.5, 1.45);
    return t;
}

TypeScale TypeScale::interfaceScale() {
    // The display styles are never overridden here, so they keep the base sizes 57, 45 and 36, but
    // in this face.
    TypeScale t = base(interfaceFontFamily(), interfaceFontFallbacks());
    apply(t.headlineLarge, {33, 700, -0.9, 1.05});
    apply(t.headlineMedium, {28, 700, -0.7, 1.1});
    apply(t.headlineSmall, {24, 700, -0.5, 1.15});
    apply(t.titleLarge, {21, 700, -0.3, 1.2});
    apply(t.titleMedium, {17, 600, -0.1, 1.3});
    apply(t.titleSmall, {15, 600, 0, 1.3});
    apply(t.bodyLarge, {16, keep, 0, 1.45});
    apply(t.bodyMedium, {14.5, keep, 0, 1.4});
    apply(t.bodySmall, {13, keep, 0, 1.35});
    apply(t.labelLarge, {15, 600, 0, keep});
    apply(t.labelMedium, {13, 600, 0, keep});
    apply(t.labelSmall, {11.5, 600, 0.1, keep});
    return t;
}

TypeScale TypeScale::questionScale() {
    TypeScale t = base(questionFontFamily(), questionFontFallbacks());
    apply(t.headlineLarge, {35, 700, -0.6, 1.05});
    apply(t.headlineMedium, {31, 700, -0.4, 1.08});
    apply(t.headlineSmall, {27, 700, -0.3, 1.12});
    // Only size and weight change here, so titleLarge keeps the base tracking 0 and line height
    // 1.27.
    apply(t.titleLarge, {23, 700, keep, keep});
    apply(t.titleMedium, {18, 700, keep, keep});
    apply(t.titleSmall, {16, 700, keep, keep});
    apply(t.bodyLarge, {17.5, keep, 0.1, 1.4});
    apply(t.bodyMedium, {15.5, keep, 0.1, 1.4});
    apply(t.bodySmall, {13.5, keep, 0.15, 1.35});
    apply(t.labelLarge, {15.5, 700, 0.2, keep});
    apply(t.labelMedium, {13.5, 600, keep, keep});
    apply(t.labelSmall, {12, 600, keep, keep});
    return t;
}

std::optional<TextStyle> TypeScale::style(const QString &name) const {
    const QMetaObject &meta = staticMetaObject;
    // The name is matched exactly against the fifteen declared properties: "titlelarge" or an
    // empty name gives nullopt.
    const int index = meta.indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return std::nullopt;
    // Reads the property from this instance and converts the QVariant back into a TextStyle.
    return meta.property(index).readOnGadget(this).value<TextStyle>();
}

} // namespace lumora
