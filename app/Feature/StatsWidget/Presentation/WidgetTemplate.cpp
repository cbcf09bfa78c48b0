/*
 * Turns widget parameters into the HTML of a bundled page and decides where that page may
 * navigate. The values are checked first and paired with placeholders, then escaped as they are
 * filled into the template's text. A refusal yields no value and, if the caller passed a string
 * for it, the reason.
 */
#include "app/Feature/StatsWidget/Presentation/WidgetTemplate.h"

#include "platform/core/AppScheme.h"

#include "app/Utils/Resources/R.h"

#include "platform/core/AsciiCase.h"
#include "platform/core/Url.h"
#include "platform/net/TrustedUrlRule.h"

#include <algorithm>

namespace quorva {

bool WidgetTemplate::isWidgetKey(std::string_view text) {
    return !text.empty() && text.size() <= 128 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '.' || c == '-';
           });
}

// One leading minus is allowed and not counted in the 19 digits, so "-4511" passes while "-" and
// "--1" fail. Only the length is bounded, not the numeric value.
bool WidgetTemplate::isStatId(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && text.size() <= 19 && std::all_of(text.begin(), text.end(), [](char c) {
               return c >= '0' && c <= '9';
           });
}

bool WidgetTemplate::isLoaderUrl(std::string_view text) {
    const auto url = platform::Url::fromString(text);
    // The loader runs inside the app: the configured-URL rule applies here too.
    return url && platform::TrustedUrlRule::admits(*url);
}

// Works character by character over the input, so the ampersands it adds are not escaped again:
// "a<b" becomes "a&lt;b".
std::string WidgetTemplate::htmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// A single pass in which inserted values are not scanned again: a value that reads "__STAT_ID__"
// stays as text. Placeholders must start with an underscore to be noticed, and an unknown one is
// copied through unchanged.
std::string WidgetTemplate::filled(std::string_view text, const Values& values) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        bool replaced = false;
        if (text[position] == '_') {
            for (const auto& [placeholder, value] : values) {
                if (text.substr(position, placeholder.size()) == placeholder) {
                    result += htmlEscaped(value);
                    position += placeholder.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) result += text[position++];
    }
    return result;
}

// Stops at the first value that fails, so the reason names just that one.
std::optional<WidgetTemplate::Values> WidgetTemplate::statsValues(const WidgetParams& params, std::string* refused) {
    const auto fail = [refused](const char* what) -> std::optional<Values> {
        if (refused) *refused = what;
        return std::nullopt;
    };
    if (!isWidgetKey(params.widgetKey)) return fail("widget key");
    if (!isStatId(params.statId)) return fail("stat id");
    if (!isLoaderUrl(params.baseUrl)) return fail("loader URL");
    return Values{
        {"__WIDGET_KEY__", params.widgetKey},
        {"__STAT_ID__", params.statId},
        {"__BASE_URL__", params.baseUrl},
        {"__TEAM_BUTTONS_DISPLAY__", params.type == WidgetType::teamLeaderboard ? "flex" : "none"},
    };
}

std::optional<std::string> WidgetTemplate::html(const Page& page, std::string* refused) {
    const auto text = R::hostingBundle().stringForResource(std::string(kPagesFolder) + "/" + page.folder + "/preview", "html");
    if (!text) {
        if (refused) *refused = "no template in " + page.folder;
        return std::nullopt;
    }
    return filled(*text, page.values);
}

std::filesystem::path WidgetTemplate::pagesFolderPath() { return R::hostingBundle().resourceDirectory() / kPagesFolder; }

bool WidgetTemplate::mayNavigate(const platform::Url& url, bool isMainFrame, const std::string& basePath) {
    const std::string scheme = platform::asciiLowercased(url.scheme().value_or(""));
    if (!isMainFrame) {
        // Frames inside the page may hold the two blank documents, matched exactly, or an address
        // the loader rule admits.
        const std::string& text = url.absoluteString();
        return text == "about:blank" || text == "about:srcdoc" || isLoaderUrl(text);
    }
    // The template's text arrives as a data address standing for the folder's page.
    if (scheme == "data") return true;
    // Before a first load basePath is empty and would stand for the root, which contains every
    // path, hence the refusal.
    if (scheme != platform::kAppScheme || platform::asciiLowercased(url.host().value_or("")) != kPagesHost ||
        basePath.empty() || url.port()) {
        return false;
    }
    const std::filesystem::path path(url.path());
    // Compared by path component after resolving dots: with base "pages/a", "/pages/a/x.js" gives
    // "x.js" and passes, while "/pages/ab/x.js" gives "../ab/x.js" and fails, though a plain
    // prefix test would take it. A percent sign is refused because an encoded dot or slash would
    // not be resolved here.
    const auto relative = path.lexically_normal().lexically_relative(std::filesystem::path("/" + basePath).lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && url.path().find("%") == std::string::npos;
}

}  // namespace quorva
