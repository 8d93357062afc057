#pragma once

#include <QString>

namespace lumora {

/// The family name under which the icon font is registered; `Icon` draws with it.
QString iconFontFamily();

/// The name under which the outlined SVG icons are listed with their licence.
QString outlinedIconsName();

/// Loads the icon font from ":/assets/icons/" into the application's font
/// database and adds its licence and that of the outlined SVG icons to the
/// licence registry. Call once after the QGuiApplication exists; later calls
/// do nothing. Returns whether the font is available.
bool registerIconFont();

} // namespace lumora
