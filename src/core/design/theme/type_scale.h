#pragma once

#include "core/design/theme/text_style.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

/// The fifteen named styles of a text theme, from display down to label.
class TypeScale {
    Q_GADGET
    Q_PROPERTY(lumora::TextStyle displayLarge MEMBER displayLarge)
    Q_PROPERTY(lumora::TextStyle displayMedium MEMBER displayMedium)
    Q_PROPERTY(lumora::TextStyle displaySmall MEMBER displaySmall)
    Q_PROPERTY(lumora::TextStyle headlineLarge MEMBER headlineLarge)
    Q_PROPERTY(lumora::TextStyle headlineMedium MEMBER headlineMedium)
    Q_PROPERTY(lumora::TextStyle headlineSmall MEMBER headlineSmall)
    Q_PROPERTY(lumora::TextStyle titleLarge MEMBER titleLarge)
    Q_PROPERTY(lumora::TextStyle titleMedium MEMBER titleMedium)
    Q_PROPERTY(lumora::TextStyle titleSmall MEMBER titleSmall)
    Q_PROPERTY(lumora::TextStyle bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(lumora::TextStyle bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(lumora::TextStyle bodySmall MEMBER bodySmall)
    Q_PROPERTY(lumora::TextStyle labelLarge MEMBER labelLarge)
    Q_PROPERTY(lumora::TextStyle labelMedium MEMBER labelMedium)
    Q_PROPERTY(lumora::TextStyle labelSmall MEMBER labelSmall)

public:
    /// The standard design system's own scale in the given face; the
    /// starting point of both scales below.
    static TypeScale base(const QString &family, const QStringList &fallbacks);
    /// The interface scale in "Instrument Sans".
    static TypeScale interfaceScale();
    /// The serif scale of question and answer texts. It starts from the
    /// base scale, not from the interface scale, so the interface's sizes
    /// never leak into the styles it leaves as they are.
    static TypeScale questionScale();

    /// The style of that name ("titleLarge"), if there is one.
    std::optional<TextStyle> style(const QString &name) const;

    friend bool operator==(const TypeScale &, const TypeScale &) = default;

    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;
};

QString interfaceFontFamily();
QStringList interfaceFontFallbacks();
QString questionFontFamily();
QStringList questionFontFallbacks();

} // namespace lumora

Q_DECLARE_METATYPE(lumora::TypeScale)
