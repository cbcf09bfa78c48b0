#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorva {

// The widget pages' HTML templates and their placeholders. Values are checked first, then
// HTML-escaped and put in place in one pass over the template, so a value can neither break out
// of its attribute nor bring in another placeholder.
struct WidgetTemplate {
    using Values = std::vector<std::pair<std::string, std::string>>;

    static bool isWidgetKey(std::string_view text);    // [A-Za-z0-9_.-]+
    static bool isStatId(std::string_view text);       // decimal digits, a leading minus allowed
    static bool isLoaderUrl(std::string_view text);    // the configured-URL rule
    static std::string htmlEscaped(std::string_view text);

    // Every occurrence of each placeholder replaced by its escaped value, in one pass.
    static std::string filled(std::string_view text, const Values& values);

    // The statistics page's values, or none (with the reason) when one is refused.
    static std::optional<Values> statsValues(const WidgetParams& params, std::string* refused = nullptr);
};

}  // namespace quorva
