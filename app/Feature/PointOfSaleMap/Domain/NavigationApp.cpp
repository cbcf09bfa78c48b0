/*
 * Gives, for a navigation service, the web link to a destination, the scheme of its own
 * application and the title to show. The three functions are independent switches over the same
 * enum, so a new service needs a case in each. They only build text; opening a link is left to the
 * caller.
 */
#include "app/Feature/PointOfSaleMap/Domain/NavigationApp.h"

#include "platform/core/Url.h"

namespace quorva {

std::string navigationLink(NavigationApp app, const NavigationDestination& destination) {
    const auto value = [](const std::string& text) { return platform::Url::percentEncodeQueryComponent(text); };
    const std::string address = value(destination.address);
    // The comma is written already encoded, since the position does not go through `value`:
    // 48.8566 and 2.3522 give "48.8566%2C2.3522".
    const std::string position =
        shortestDecimalText(destination.position.latitude) + "%2C" + shortestDecimalText(destination.position.longitude);
    switch (app) {
    // Over https, as every address handed to the desktop: the service answers both.
    case NavigationApp::appleMaps: return "https://maps.apple.com/?daddr=" + address;
    case NavigationApp::googleMaps: return "https://www.google.com/maps/dir/?api=1&destination=" + address;
    case NavigationApp::citymapper:
        return "https://citymapper.com/directions?endcoord=" + position + "&endname=" + value(destination.name) +
               "&endaddress=" + address;
    case NavigationApp::waze: return "https://waze.com/ul?q=" + address + "&ll=" + position + "&navigate=yes";
    }
    return {};
}

std::optional<std::string> navigationScheme(NavigationApp app) {
    switch (app) {
    case NavigationApp::citymapper: return "citymapper";
    case NavigationApp::waze: return "waze";
    // Named rather than left to a default, so a compiler that checks enum switches can point out a
    // service added later.
    case NavigationApp::appleMaps:
    case NavigationApp::googleMaps: return std::nullopt;
    }
    return std::nullopt;
}

std::string navigationTitle(NavigationApp app) {
    switch (app) {
    case NavigationApp::appleMaps: return "Apple Plans";
    case NavigationApp::googleMaps: return "Google Maps";
    case NavigationApp::citymapper: return "Citymapper";
    case NavigationApp::waze: return "Waze";
    }
    return {};
}

}  // namespace quorva
