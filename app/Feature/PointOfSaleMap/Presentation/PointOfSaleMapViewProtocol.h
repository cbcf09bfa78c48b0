#pragma once

#include "app/Feature/PointOfSaleMap/Presentation/RetailerUIModel.h"

#include <string>
#include <vector>

namespace quorva {

// What the map presenter asks of its screen.
class PointOfSaleMapViewProtocol {
public:
    virtual ~PointOfSaleMapViewProtocol() = default;
    // The visible region, by its centre and its spans in degrees, or in metres around a centre.
    virtual void setRegion(const GpsCoordinates& centre, double latitudeDelta, double longitudeDelta, bool animated) = 0;
    virtual void setRegionInMeters(const GpsCoordinates& centre, double meters, bool animated) = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    // Adds a pin for each retailer not on the map yet (by id); pins are never removed.
    virtual void addRetailers(const std::vector<RetailerUIModel>& retailers) = 0;
    virtual void showSearchError() = 0;
    // Enlarges or shrinks the pins of a retailer.
    virtual void setPinSelected(const std::string& retailerId, bool selected) = 0;
    virtual void showDetails(const RetailerUIModel& retailer) = 0;
    virtual void hideDetails() = 0;
    virtual void showNavigationChoices(const RetailerUIModel& retailer) = 0;
    virtual void showLocationSettingsPopup() = 0;
};

}  // namespace quorva
