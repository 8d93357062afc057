#pragma once

// The catalog's C++ types that its QML reads but never creates.

#include "features/catalog/ui/catalog_data_source.h"
#include "features/catalog/ui/hit_list_model.h"

#include <QtQml/qqml.h>

namespace lumora::qml {

struct CatalogDataSourceForeign {
    Q_GADGET
    QML_FOREIGN(lumora::CatalogDataSource)
    QML_NAMED_ELEMENT(CatalogDataSource)
    QML_UNCREATABLE("Made by the session or a test")
};

struct HitListModelForeign {
    Q_GADGET
    QML_FOREIGN(lumora::HitListModel)
    QML_NAMED_ELEMENT(HitListModel)
    QML_UNCREATABLE("Made by the catalog screen model")
};

} // namespace lumora::qml
