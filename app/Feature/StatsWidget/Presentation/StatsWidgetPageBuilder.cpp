/*
 * Creates a statistics page for one widget, taking its presenter from the service locator and
 * returning it as a plain view controller.
 */
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPageBuilder.h"

#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

std::shared_ptr<platform::ui::ViewController> StatsWidgetPageBuilder::make(const WidgetParams& widget) {
    return std::make_shared<StatsWidgetViewController>(widget, ServiceLocator::require<StatsWidgetPresenterProtocol>());
}

}  // namespace quorva
