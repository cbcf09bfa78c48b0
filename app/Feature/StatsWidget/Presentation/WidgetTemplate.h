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

    // The bundle folder of the widget pages: what their pages may load, and all of it.
    static constexpr const char* kPagesFolder = "HTML";
    // The folders of the two templates in it, each holding "preview.html".
    static constexpr const char* kStatsFolder = "StatsWidget";
    static constexpr const char* kLiveFolder = "LiveWidget";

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
    // The folder the pages are served from; a page's address is its template folder in there.
    static std::filesystem::path pagesFolderPath();
    static std::string basePath(const Page& page) { return page.folder + "/"; }
    // The host the pages are served on, on the app's scheme.
    static constexpr const char* kPagesHost = "widgets";

    // Whether a widget page served at `basePath` may follow a navigation: the main frame stays
    // on the app's own page (its text or a file of its folder), a subframe only opens what the
    // configured-URL rule admits (or an empty frame). Nothing else loads.
    static bool mayNavigate(const platform::Url& url, bool isMainFrame, const std::string& basePath);
};

}  // namespace quorva
