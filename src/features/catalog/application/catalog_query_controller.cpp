/*
 * Stores the current browser query and emits changed only when a new value compares unequal to the
 * stored one.
 */
#include "features/catalog/application/catalog_query_controller.h"

namespace lumora {

CatalogQueryController::CatalogQueryController(QObject *parent) : QObject(parent) {}

CatalogQuery CatalogQueryController::update(const std::function<CatalogQuery(const CatalogQuery &)> &transform) {
    setState(transform(_state));
    return _state;
}

void CatalogQueryController::reset() {
    setState(_state.withFiltersCleared());
}

void CatalogQueryController::setState(CatalogQuery next) {
    // A transform that returns an equal query, such as a reset with no filters set, emits nothing.
    if (next == _state)
        return;
    _state = std::move(next);
    emit changed(_state);
}

} // namespace lumora
