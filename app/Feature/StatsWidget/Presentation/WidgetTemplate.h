#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

#include "platform/core/Url.h"

#include <filesystem>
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

    // The bundle folders of the two templates, each holding "preview.html".
    static constexpr const char* kStatsFolder = "HTML/StatsWidget";
    static constexpr const char* kLiveFolder = "HTML/LiveWidget";

    // One page to load: the folder of its template (also the page's base address) and its values.
    struct Page {
        std::string folder;
        Values values;
    };

    static bool isWidgetKey(std::string_view text);    // [A-Za-z0-9_.-]+
    static bool isStatId(std::string_view text);       // decimal digits, a leading minus allowed
    static bool isLoaderUrl(std::string_view text);    // the configured-URL rule
    static std::string htmlEscaped(std::string_view text);

    // Every occurrence of each placeholder replaced by its escaped value, in one pass.
    static std::string filled(std::string_view text, const Values& values);

    // The statistics page's values, or none (with the reason) when one is refused.
    static std::optional<Values> statsValues(const WidgetParams& params, std::string* refused = nullptr);

    // The page's template read from the app's bundle and filled, or none (with the reason).
    static std::optional<std::string> html(const Page& page, std::string* refused = nullptr);
    // The folder holding the page's template, as a base address for its relative references.
    static std::filesystem::path folderPath(const Page& page);

    // Whether a widget page built from the template in `folder` may follow a navigation: the
    // main frame stays on the app's own page (its text or a file of its folder), a subframe
    // only opens what the configured-URL rule admits (or an empty frame). Nothing else loads.
    static bool mayNavigate(const platform::Url& url, bool isMainFrame, const std::filesystem::path& folder);
};

}  // namespace quorva
