/*
 * Presents the point-of-sale map: it takes view events through the protocol and answers through
 * the view it was given. Its use case, tracking and location authorization are shared objects
 * passed in at construction, while the view is held weakly, so the presenter never keeps the
 * screen alive.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Domain/LocationAuthorizationProtocol.h"
#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleTrackingUseCaseProtocol.h"
#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleUseCaseProtocol.h"
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSalePresenterProtocol.h"

#include <memory>

namespace quorva {

// Centres the map on the player (or on mainland France when the position is not allowed),
// searches around each new centre, and drives the selection and its details panel.
class PointOfSalePresenter final : public PointOfSalePresenterProtocol,
                                   public std::enable_shared_from_this<PointOfSalePresenter> {
public:
    // Taken as full spans around this centre, the deltas below cover latitudes 42.0 to 51.8 and
    // longitudes -5.2 to 8.8.
    static constexpr GpsCoordinates kFranceCentre{46.9, 1.8};
    static constexpr double kFranceLatitudeDelta = 9.8;
    static constexpr double kFranceLongitudeDelta = 14;
    static constexpr double kUserRegionMeters = 1000;

    PointOfSalePresenter(std::shared_ptr<PointOfSaleUseCaseProtocol> pointOfSaleUseCase,
                         std::shared_ptr<PointOfSaleTrackingUseCaseProtocol> trackingUseCase,
                         std::shared_ptr<LocationAuthorizationProtocol> locationAuthorization);

    // Replaces any earlier view; an empty pointer detaches the screen.
    void setView(std::weak_ptr<PointOfSaleMapViewProtocol> view) override { m_view = std::move(view); }
    void onViewWillAppear() override;
    void regionDidChange(double latitude, double longitude) override;
    void didSelect(const RetailerUIModel& retailer) override;
    void didDeselect(const RetailerUIModel& retailer) override;
    void centerOnUserLocation() override;
    void navigateToRetailer(const RetailerUIModel& retailer) override;

    // Static, so a retailer can be converted without a presenter or a view.
    static RetailerUIModel uiModel(const ZNTRetailerDataModel& retailer);

private:
    void locateUser();
    void showFrance();

    std::shared_ptr<PointOfSaleUseCaseProtocol> m_useCase;
    std::shared_ptr<PointOfSaleTrackingUseCaseProtocol> m_tracking;
    std::shared_ptr<LocationAuthorizationProtocol> m_authorization;
    // Must be locked for each use, and gives null once the screen is gone.
    std::weak_ptr<PointOfSaleMapViewProtocol> m_view;
};

}  // namespace quorva
