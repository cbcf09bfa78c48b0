#pragma once

#include "app/Feature/PointOfSaleMap/Domain/GpsCoordinates.h"

#include <optional>
#include <string>

namespace quorva {

// The navigation services a retailer's details offer, in the order they are listed.
enum class NavigationApp { appleMaps, googleMaps, citymapper, waze };

// Where a navigation leads: the retailer's name, its address and its position.
struct NavigationDestination {
    std::string name;
    std::string address;
    GpsCoordinates position;
};

// The web link of the service to the destination. Each query value is encoded whole, so an
// "&", "=", "+" or "#" in a name or an address ("Bar & Tabac") stays inside its value.
std::string navigationLink(NavigationApp app, const NavigationDestination& destination);

// The scheme whose handler, when the desktop has one, opens the service's own application;
// none for the services reached by their web page only.
std::optional<std::string> navigationScheme(NavigationApp app);
std::string navigationTitle(NavigationApp app);

}  // namespace quorva
