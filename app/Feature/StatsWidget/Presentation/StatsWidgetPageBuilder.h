#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

#include "platform/ui/ViewController.h"

#include <memory>

namespace quorva {

// A statistics page with a new presenter of its own.
struct StatsWidgetPageBuilder {
    static std::shared_ptr<platform::ui::ViewController> make(const WidgetParams& widget);
};

}  // namespace quorva
