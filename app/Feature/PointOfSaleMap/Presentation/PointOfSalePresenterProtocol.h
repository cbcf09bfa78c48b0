/*
 * Sets the contract between the map screen and its presenter: the screen attaches itself with
 * setView, then forwards its appearance, region moves, selections and button taps, and results
 * come back through the view protocol.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleMapViewProtocol.h"

#include <memory>

namespace quorva {

class PointOfSalePresenterProtocol {
public:
    virtual ~PointOfSalePresenterProtocol() = default;
    // Held weakly; cleared when the screen leaves.
    virtual void setView(std::weak_ptr<PointOfSaleMapViewProtocol> view) = 0;
    virtual void onViewWillAppear() = 0;
    virtual void regionDidChange(double latitude, double longitude) = 0;
    virtual void didSelect(const RetailerUIModel& retailer) = 0;
    virtual void didDeselect(const RetailerUIModel& retailer) = 0;
    virtual void centerOnUserLocation() = 0;
    virtual void navigateToRetailer(const RetailerUIModel& retailer) = 0;
};

}  // namespace quorva
