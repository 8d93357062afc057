/*
 * Declares the value type that carries one theme variant's colour roles. light() and dark() build
 * the two variants, lerp blends one set towards another by a factor t, and operator== compares two
 * sets. Each role is a plain public QColor field exposed through a MEMBER property, so QML reads
 * it by name. Q_DECLARE_METATYPE lets the whole set travel inside a QVariant.
 * ComponentColors::from reads several of these roles to derive the control colours.
 */
#pragma once

#include <QColor>
#include <QMetaType>

namespace lumora {

/// The colour roles of one variant of the theme. Each role is a QML-readable
/// property of the same name; the roles beyond the brand palette are derived
/// from it the way the standard design system derives its defaults.
class ColorScheme {
    // Q_GADGET gives the class a meta-object without making it a QObject, so instances stay
    // copyable values. The MEMBER properties declare no NOTIFY, so no role has a change signal of
    // its own.
    Q_GADGET
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer)
    Q_PROPERTY(QColor tertiary MEMBER tertiary)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant)
    Q_PROPERTY(QColor shadow MEMBER shadow)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface)
    Q_PROPERTY(QColor onInverseSurface MEMBER onInverseSurface)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary)
    // Derived roles
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint)
    Q_PROPERTY(QColor surfaceDim MEMBER surfaceDim)
    Q_PROPERTY(QColor surfaceBright MEMBER surfaceBright)
    Q_PROPERTY(QColor scrim MEMBER scrim)

public:
    static ColorScheme light();
    static ColorScheme dark();

    // The method is const, so this scheme is left as it is and the blend comes back as a new
    // value. nodiscard flags a call whose result is dropped, since such a call has no effect.
    [[nodiscard]] ColorScheme lerp(const ColorScheme &other, double t) const;
    friend bool operator==(const ColorScheme &a, const ColorScheme &b);

    // Each field needs a matching Q_PROPERTY line above; without it QML cannot read that role by
    // name.
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor tertiary;
    QColor onTertiary;
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor surface;
    QColor onSurface;
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor onSurfaceVariant;
    QColor outline;
    QColor outlineVariant;
    QColor shadow;
    QColor inverseSurface;
    QColor onInverseSurface;
    QColor inversePrimary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor surfaceTint;
    QColor surfaceDim;
    QColor surfaceBright;
    QColor scrim;
};

} // namespace lumora

Q_DECLARE_METATYPE(lumora::ColorScheme)
