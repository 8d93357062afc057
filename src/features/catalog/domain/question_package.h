#pragma once

#include <QString>

#include <optional>

namespace lumora {

/// The questions of one area that come from one source file.
struct QuestionPackage {
    QString id;
    QString file;
    QString areaId;
    int playableCount = 0;
    std::optional<QString> packageName;
    std::optional<QString> packageDescription;

    /// The package's own name when it says more than its id or file name,
    /// otherwise "Grundpaket".
    QString label() const;
};

/// `file` without a final ".json" (any letter case).
QString withoutJsonSuffix(const QString &file);

} // namespace lumora
