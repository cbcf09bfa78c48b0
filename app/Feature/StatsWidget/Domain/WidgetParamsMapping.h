#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One row of the offer database's widgets turned into a statistics page; both catalogues map
// their rows through here.
struct WidgetParamsMapping {
    struct Labels {
        std::string event;
        std::string competition;
        std::string sport;
    };

    // None, with a warning, for a widget id the app does not know.
    static std::optional<WidgetParams> params(std::int64_t widgetId, const std::string& widgetKey, std::int64_t statId,
                                              Labels labels, const std::string& baseUrl);
};

}  // namespace quorva
