/*
 * Registers the icon font from the resources and lists it and the outlined SVG icons in the
 * licence registry, exactly once per process.
 */
#include "icon_font.h"

#include "core/licences/licence_registry.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {
const auto kFontPath = u":/assets/icons/MaterialIcons-Regular.ttf"_s;
const auto kLicencePath = u":/assets/icons/MaterialIcons-Apache-2.0.txt"_s;
const auto kOutlinedLicencePath = u":/assets/icons/outlined/MaterialIconsOutlined-Apache-2.0.txt"_s;

QString readText(const QString &path) {
    QFile text(path);
    // An unreadable file gives empty licence text.
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}
} // namespace

QString iconFontFamily() { return u"Material Icons"_s; }

QString outlinedIconsName() { return u"Material Icons Outlined (SVG)"_s; }

bool registerIconFont() {
    // Registering twice would list the licence twice on the licences page.
    static const bool loaded = [] {
        const int id = QFontDatabase::addApplicationFont(kFontPath);
        // The licence files are read only when the registry calls these lambdas.
        LicenceRegistry::instance().add(iconFontFamily(), [] { return readText(kLicencePath); });
        LicenceRegistry::instance().add(outlinedIconsName(), [] { return readText(kOutlinedLicencePath); });
        // Success needs both a loaded font and the expected family name among its families.
        return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(iconFontFamily());
    }();
    return loaded;
}

} // namespace lumora
