/*
 * Builds the shared metrics and overrides only the button label and app bar title styles, both
 * taken from the interface type scale.
 */
#include "core/design/theme/component_metrics.h"

namespace lumora {

ComponentMetrics ComponentMetrics::standard() {
    const TypeScale text = TypeScale::interfaceScale();
    ComponentMetrics m;
    m.buttonLabel = text.labelLarge.withSize(16.5).withWeight(700);
    m.appBarTitle = text.titleLarge.withSize(20);
    return m;
}

} // namespace lumora
