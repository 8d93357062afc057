/*
 * Answers stage questions for one Akte from its progress hash and joins Akten with their stored
 * rows. A stage counts as stamped only when its row exists and carries stampedAt, so an unstamped
 * row still counts for hasProgress but not for stamps. buildAktenOverview keeps the given order
 * and drops Akten whose sectionKey the catalog does not have.
 */
#include "akte_overview.h"

#include "features/catalog/domain/catalog.h"

#include <QSet>

#include <algorithm>

namespace lumora {

bool AkteOverview::isStamped(int stage) const {
    const auto it = progress.constFind(stage);
    return it != progress.cend() && it->stampedAt.has_value();
}

bool AkteOverview::stagesDone() const {
    return std::all_of(akte.stages.cbegin(), akte.stages.cend(),
                       [this](const AkteStage &stage) { return isStamped(stage.number); });
}

// With a final round, completion rests on the stamp of stage 0 alone; the regular stages are not
// checked again.
bool AkteOverview::completed() const { return akte.finalStage ? isStamped(0) : stagesDone(); }

int AkteOverview::stamps() const {
    int n = 0;
    for (const AkteStage &stage : akte.stages)
        n += isStamped(stage.number) ? 1 : 0;
    if (akte.finalStage && isStamped(0))
        ++n;
    return n;
}

int AkteOverview::stageCount() const { return int(akte.stages.size()) + (akte.finalStage ? 1 : 0); }

QList<AkteOverview> buildAktenOverview(const QList<AkteDef> &akten, const Catalog &examCatalog,
                                       const std::vector<db::AkteProgressRow> &rows) {
    QSet<QString> sectionKeys;
    for (const Section *section : examCatalog.sections())
        sectionKeys.insert(section->key());
    QList<AkteOverview> out;
    for (const AkteDef &akte : akten) {
        if (!sectionKeys.contains(akte.sectionKey))
            continue;
        AkteOverview overview{akte, {}};
        for (const db::AkteProgressRow &row : rows)
            if (row.akteId == akte.id)
                overview.progress.insert(int(row.stage), row);
        out << overview;
    }
    return out;
}

} // namespace lumora
