#pragma once

#include <QObject>
#include <QPalette>

#include <optional>

namespace lumora {

/// Whether a palette is a dark one: its window colour is darker than middle
/// grey. The fallback for platforms and Qt versions that report no colour
/// scheme of their own.
bool paletteIsDark(const QPalette &palette);

/// Whether the platform asks for dark colours: its colour scheme where Qt
/// knows it, otherwise the application palette. Nothing without a GUI
/// application.
std::optional<bool> platformPrefersDark();

/// Follows the platform's light or dark preference while the application
/// runs, so the theme's "system" mode changes with it.
class SystemColorSchemeWatcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)

public:
    explicit SystemColorSchemeWatcher(QObject *parent = nullptr);

    bool isDark() const { return _dark; }

signals:
    void darkChanged(bool dark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    bool _dark = false;
};

} // namespace lumora
