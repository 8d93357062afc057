#pragma once

#include "data/db/tables/round_result_tables.h"
#include "features/akten/domain/akte_def.h"

#include <QHash>
#include <QList>

#include <memory>

namespace lumora {

class Catalog;

/// One Akte joined with its stored stage results (stage 0 is the final round).
struct AkteOverview {
    AkteDef akte;
    QHash<int, db::AkteProgressRow> progress;

    bool isStamped(int stage) const;
    /// Every stage of the list is stamped (the final round not counted).
    bool stagesDone() const;
    /// The final round is stamped; without one, every stage is.
    bool completed() const;
    /// Stamped stages, the final round included.
    int stamps() const;
    /// The stages plus the final round when there is one.
    int stageCount() const;
    bool hasProgress() const { return !progress.isEmpty(); }
    /// In progress: some result stored and not completed.
    bool inProgress() const { return hasProgress() && !completed(); }
};

/// The Akten of the subject's catalog (those whose section the catalog has),
/// in the given order, each with its rows.
QList<AkteOverview> buildAktenOverview(const QList<AkteDef> &akten, const Catalog &examCatalog,
                                       const std::vector<db::AkteProgressRow> &rows);

} // namespace lumora
