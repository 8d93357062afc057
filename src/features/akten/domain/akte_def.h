#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

/// Where an Akte comes from.
enum class AkteKind {
    section,  ///< a slice of one catalog section, in four stages and a final round
    caseFile, ///< every part of one case study, in a single stage
};

/// One stage of an Akte. Number 0 always means the final round; that is the
/// number rounds carry and the stored results use.
struct AkteStage {
    int number = 0;
    QString title;
    QStringList questionIds; ///< in play order

    friend bool operator==(const AkteStage &, const AkteStage &) = default;
};

/// A case file: a fixed run of rounds over a slice of the catalog. Its id is
/// stable across launches, since stored results and coin claims are keyed by it.
struct AkteDef {
    QString id;
    AkteKind kind = AkteKind::section;
    QString title;
    QString subtitle;
    QString sectionKey;
    QList<AkteStage> stages; ///< numbered from 1
    std::optional<AkteStage> finalStage; ///< section Akten only
    std::optional<QString> caseText;     ///< case-file Akten only

    friend bool operator==(const AkteDef &, const AkteDef &) = default;
};

} // namespace lumora
