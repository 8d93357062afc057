#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

namespace lumora {

/// One licence shown on the licences page: a package and its text, read only
/// when the page asks for it.
struct LicenceEntry {
    QString package;
    QStringList paragraphs;
};

/// The app's licence registry: packages register a loader at start, the
/// licences page reads the texts, split into paragraphs at line breaks.
class LicenceRegistry {
public:
    using Loader = std::function<QString()>;

    static LicenceRegistry &instance();

    void add(const QString &package, Loader loader);
    /// Every entry with its text, loaded now.
    std::vector<LicenceEntry> entries() const;
    /// The paragraphs of a text: split at line breaks.
    static QStringList paragraphsOf(const QString &text);

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<QString, Loader>> _loaders;
};

} // namespace lumora
