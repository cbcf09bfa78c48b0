/*
 * Builds the addresses behind the widgets' buttons. Each public function picks a host and, where
 * it needs one, a path, and the shared helper joins them with the family name and the count. The
 * helper does no percent-encoding, so its parts have to be fit for a URL as they are.
 */
#include "tools/widgets/WidgetLinks.h"

#include "widgetshared/AppConstants.h"

namespace quorva::widgets {

namespace Constants = ZNTWidgetCommon::AppConstants;

namespace {

// An empty path drops its slash and an empty count drops its parameter, but a count of zero
// arrives as "0" and stays in the link.
std::string link(std::string_view host, std::string_view path, ZNTWidgetCommon::WidgetKind kind,
                 const std::string& count = {}) {
    std::string text = std::string(Constants::urlScheme) + "://" + std::string(host);
    if (!path.empty()) text += "/" + std::string(path);
    text += "?" + std::string(Constants::DeepLinkParams::wKind) + "=" + std::string(familyName(kind));
    if (!count.empty()) text += "&" + std::string(Constants::DeepLinkParams::wCount) + "=" + count;
    return text;
}

}  // namespace

std::string WidgetLinks::codes(ZNTWidgetCommon::WidgetKind kind, std::int64_t count) {
    return link(Constants::DeeplinkHosts::selections, Constants::DeepLinkPaths::details, kind, std::to_string(count));
}

std::string WidgetLinks::favorites(ZNTWidgetCommon::WidgetKind kind, std::int64_t count) {
    return link(Constants::DeeplinkHosts::favorites, Constants::DeepLinkPaths::matchs, kind, std::to_string(count));
}

std::string WidgetLinks::bets(ZNTWidgetCommon::WidgetKind kind, std::int64_t count) {
    return link(Constants::DeeplinkHosts::myBets, {}, kind, std::to_string(count));
}

std::string WidgetLinks::home(ZNTWidgetCommon::WidgetKind kind) { return link(Constants::DeeplinkHosts::home, {}, kind); }

std::string WidgetLinks::event(ZNTWidgetCommon::WidgetKind kind, std::int64_t eventId) {
    return link(Constants::DeeplinkHosts::event, std::to_string(eventId), kind);
}

}  // namespace quorva::widgets
