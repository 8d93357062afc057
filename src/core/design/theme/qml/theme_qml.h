#pragma once

// The theme as QML sees it: one `Theme` singleton per engine, the instance the
// app root owns, plus the value types its properties carry. Tests that load a
// component alone get a default light theme.

#include "core/design/theme/theme.h"

#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

namespace lumora::qml {

/// Installs the theme every engine created afterwards hands to QML as
/// `Theme`. The caller keeps ownership and outlives the engines.
void installTheme(lumora::Theme *theme);

struct ThemeSingleton {
    Q_GADGET
    QML_FOREIGN(lumora::Theme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
public:
    static lumora::Theme *create(QQmlEngine *engine, QJSEngine *js);
};

struct ColorSchemeForeign {
    Q_GADGET
    QML_FOREIGN(lumora::ColorScheme)
    QML_VALUE_TYPE(colorScheme)
};

struct FeedbackColorsForeign {
    Q_GADGET
    QML_FOREIGN(lumora::FeedbackColors)
    QML_VALUE_TYPE(feedbackColors)
};

struct ComponentColorsForeign {
    Q_GADGET
    QML_FOREIGN(lumora::ComponentColors)
    QML_VALUE_TYPE(componentColors)
};

struct TypeScaleForeign {
    Q_GADGET
    QML_FOREIGN(lumora::TypeScale)
    QML_VALUE_TYPE(typeScale)
};

struct TextStyleForeign {
    Q_GADGET
    QML_FOREIGN(lumora::TextStyle)
    QML_VALUE_TYPE(textStyle)
};

struct ComponentMetricsForeign {
    Q_GADGET
    QML_FOREIGN(lumora::ComponentMetrics)
    QML_VALUE_TYPE(componentMetrics)
};

} // namespace lumora::qml
