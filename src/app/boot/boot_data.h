#pragma once

#include "features/akten/domain/akte_def.h"
#include "features/catalog/domain/catalog.h"
#include "features/economy/domain/economy_config.h"
#include "features/settings/domain/app_settings.h"
#include "features/shop/domain/outfit.h"

#include <QString>

#include <memory>
#include <optional>

namespace lumora {

/// What the start-up sequence yields: everything the running app treats as
/// fixed for the process, and the initial state of the settings and outfit.
struct BootData {
    std::shared_ptr<const Catalog> catalog;
    /// The catalog's Akten, built beside it off the main thread; none when
    /// the data was put together some other way.
    std::optional<QList<AkteDef>> akten;
    EconomyConfig economy;
    AppSettings settings;
    Outfit outfit;
    QString localProfileId;
    /// Questions whose learning state was reset because their solution changed.
    int changedQuestions = 0;
};

} // namespace lumora
