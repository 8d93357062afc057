/*
 * Decides whether the platform wants dark colours and keeps that answer current. On Qt 6.5 and
 * later, platformPrefersDark asks the style hints first. It falls back to the window colour's
 * lightness when the scheme is unknown or Qt is older. The watcher caches the answer, re-checks on
 * palette changes and on style-hint scheme changes, and emits darkChanged only when the answer
 * flips.
 */
#include "core/design/theme/system_color_scheme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace lumora {

namespace {

// HSL lightness runs 0..255; below the middle a window reads as dark.
constexpr int kDarkLightnessLimit = 128;

} // namespace

bool paletteIsDark(const QPalette &palette) {
    // Example: a window colour of lightness 127 counts as dark, while 128 counts as light.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < kDarkLightnessLimit;
}

std::optional<bool> platformPrefersDark() {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return std::nullopt;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return true;
    case Qt::ColorScheme::Light:
        return false;
    case Qt::ColorScheme::Unknown:
        break;
    }
#endif
    return paletteIsDark(QGuiApplication::palette());
}

SystemColorSchemeWatcher::SystemColorSchemeWatcher(QObject *parent) : QObject(parent) {
    _dark = platformPrefersDark().value_or(false);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
                &SystemColorSchemeWatcher::refresh);
#endif
}

bool SystemColorSchemeWatcher::eventFilter(QObject *watched, QEvent *event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        refresh();
    return QObject::eventFilter(watched, event);
}

void SystemColorSchemeWatcher::refresh() {
    // Without a GUI application the previous answer is kept rather than reset to light.
    const bool dark = platformPrefersDark().value_or(_dark);
    if (dark == _dark)
        return;
    _dark = dark;
    emit darkChanged(_dark);
}

} // namespace lumora
