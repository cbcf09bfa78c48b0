/*
 * Decides what the map shows, turning appearances, map moves and pin selections into use case
 * requests and their results into calls on the view. The view is locked before each use, so a
 * result that arrives when there is none is dropped. The asynchronous callbacks likewise hold the
 * presenter weakly, so a pending request does not keep it alive.
 */
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSalePresenter.h"

namespace quorva {

// The use case and the tracking are called without null checks and must be supplied; the
// authorization may be null.
PointOfSalePresenter::PointOfSalePresenter(std::shared_ptr<PointOfSaleUseCaseProtocol> pointOfSaleUseCase,
                                           std::shared_ptr<PointOfSaleTrackingUseCaseProtocol> trackingUseCase,
                                           std::shared_ptr<LocationAuthorizationProtocol> locationAuthorization)
    : m_useCase(std::move(pointOfSaleUseCase)),
      m_tracking(std::move(trackingUseCase)),
      m_authorization(std::move(locationAuthorization)) {}

RetailerUIModel PointOfSalePresenter::uiModel(const ZNTRetailerDataModel& retailer) {
    return {retailer.id, retailer.name, retailer.address, retailer.address,
            {RetailerUIModel::coordinate(retailer.latitude), RetailerUIModel::coordinate(retailer.longitude)}};
}

// With permission the user is located at once; otherwise it is requested, and a refusal shows
// France. Without an authorization object the region is left as it is. The page is tracked in each
// case.
void PointOfSalePresenter::onViewWillAppear() {
    if (m_authorization && m_authorization->isAllowed()) {
        locateUser();
    } else if (m_authorization) {
        std::weak_ptr<PointOfSalePresenter> weak = weak_from_this();
        m_authorization->requestWhenInUse([weak](bool allowed) {
            const auto self = weak.lock();
            if (!self) return;
            if (allowed) self->locateUser();
            else self->showFrance();
        });
    }
    m_tracking->trackPage();
}

void PointOfSalePresenter::showFrance() {
    if (const auto view = m_view.lock()) view->setRegion(kFranceCentre, kFranceLatitudeDelta, kFranceLongitudeDelta, false);
}

void PointOfSalePresenter::locateUser() {
    std::weak_ptr<PointOfSalePresenter> weak = weak_from_this();
    m_useCase->getUserLocation([weak](UserLocationResult result) {
        const auto self = weak.lock();
        if (!self) return;
        const auto view = self->m_view.lock();
        if (!view) return;
        // Success zooms to the user. Of the errors, only denied opens the pop-up; the others leave
        // the map unchanged.
        if (const auto* position = std::get_if<GpsCoordinates>(&result)) {
            view->setRegionInMeters(*position, kUserRegionMeters, true);
        } else if (std::get<UserLocationError>(result) == UserLocationError::denied) {
            view->showLocationSettingsPopup();
        }
    });
}

void PointOfSalePresenter::regionDidChange(double latitude, double longitude) {
    if (const auto view = m_view.lock()) view->showLoading();
    std::weak_ptr<PointOfSalePresenter> weak = weak_from_this();
    m_useCase->getRetailers({latitude, longitude}, [weak](RetailerResult result) {
        const auto self = weak.lock();
        if (!self) return;
        const auto view = self->m_view.lock();
        if (!view) return;
        // Done before the result is examined, so the indicator goes away on success and on failure
        // alike.
        view->hideLoading();
        if (const auto* retailers = std::get_if<std::vector<ZNTRetailerDataModel>>(&result)) {
            std::vector<RetailerUIModel> models;
            models.reserve(retailers->size());
            for (const auto& retailer : *retailers) models.push_back(uiModel(retailer));
            view->addRetailers(models);
        } else if (std::get<RetailerResultError>(result) != RetailerResultError::notFarEnough) {
            // notFarEnough is kept out of this branch, so it ends without a message and leaves the
            // present pins as they are.
            view->showSearchError();
        }
    });
}

void PointOfSalePresenter::didSelect(const RetailerUIModel& retailer) {
    if (const auto view = m_view.lock()) {
        view->setPinSelected(retailer.id, true);
        view->showDetails(retailer);
    }
}

// When the selection moves from one pin to another, this must arrive before didSelect, or
// hideDetails would close the panel just opened.
void PointOfSalePresenter::didDeselect(const RetailerUIModel& retailer) {
    if (const auto view = m_view.lock()) {
        view->setPinSelected(retailer.id, false);
        view->hideDetails();
    }
}

// Permission is not requested here; a denied result leads to the settings pop-up instead of the
// view of France.
void PointOfSalePresenter::centerOnUserLocation() { locateUser(); }

void PointOfSalePresenter::navigateToRetailer(const RetailerUIModel& retailer) {
    // The tap is tracked even if there is no view left to show the choices.
    m_tracking->trackNavigateToRetailer();
    if (const auto view = m_view.lock()) view->showNavigationChoices(retailer);
}

}  // namespace quorva
