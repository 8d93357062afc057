#pragma once

#include "features/akten/domain/akte_def.h"

#include <QList>

namespace lumora {

class Catalog;

/// The Akten of a catalog: first the section Akten (sections in catalog
/// order, each section's parts in order), then the case-file Akten (case
/// studies in catalog order). Of two Akten that would share an id only the
/// first is kept, so stored results and coin claims never mix.
QList<AkteDef> buildAkten(const Catalog &catalog);

} // namespace lumora
