/*
 * Keeps a process-wide list of package names with lazy text loaders. It turns each loaded text
 * into lines for the licences page.
 */
#include "core/licences/licence_registry.h"

namespace lumora {

LicenceRegistry &LicenceRegistry::instance() {
    static LicenceRegistry registry;
    return registry;
}

void LicenceRegistry::add(const QString &package, Loader loader) {
    std::lock_guard lock(_mutex);
    _loaders.emplace_back(package, std::move(loader));
}

std::vector<LicenceEntry> LicenceRegistry::entries() const {
    std::vector<std::pair<QString, Loader>> loaders;
    {
        std::lock_guard lock(_mutex);
        // Copies under the lock and calls the loaders outside it, so a slow loader does not block
        // add.
        loaders = _loaders;
    }
    std::vector<LicenceEntry> out;
    for (const auto &[package, loader] : loaders)
        out.push_back({package, paragraphsOf(loader())});
    return out;
}

QStringList LicenceRegistry::paragraphsOf(const QString &text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Splits at every line break, so empty lines stay as empty entries: "a\r\n\r\nb" gives "a",
    // "", "b".
    return normalised.split(u'\n');
}

} // namespace lumora
