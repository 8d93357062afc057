#include "theme_qml.h"

#include <QPointer>
#include <QQmlEngine>

namespace lumora::qml {

namespace {
QPointer<lumora::Theme> &installed() {
    static QPointer<lumora::Theme> theme;
    return theme;
}
} // namespace

void installTheme(lumora::Theme *theme) { installed() = theme; }

lumora::Theme *ThemeSingleton::create(QQmlEngine *engine, QJSEngine *) {
    if (lumora::Theme *theme = installed()) {
        QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
        return theme;
    }
    // Without an installed theme (a component loaded on its own) the engine
    // owns a default one.
    auto *fallback = new lumora::Theme(engine);
    QQmlEngine::setObjectOwnership(fallback, QQmlEngine::CppOwnership);
    return fallback;
}

} // namespace lumora::qml
