#pragma once

#include "app/Feature/PointOfSaleMap/Presentation/MapView.h"
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleDetailsView.h"
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSalePresenterProtocol.h"
#include "app/Utils/Loaders/HorizontalLoadingView.h"

#include "platform/core/Url.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPushButton>

#include <functional>
#include <map>
#include <memory>

namespace quorva {

// The points of sale on a map of our own: pins found around each new centre, a details panel
// for the selected one with the ways to get there, and a button that centres on the player.
class PointOfSaleMapViewController final : public platform::ui::ViewController, public PointOfSaleMapViewProtocol {
    Q_OBJECT
public:
    struct Dependencies {
        std::function<bool(const platform::Url&)> openUrl;
        // Whether the desktop has a handler for links of the scheme ("waze").
        std::function<bool(const std::string& scheme)> hasSchemeHandler;
        // The app's position setting, pushed from the pop-up shown when the position is refused.
        std::function<std::shared_ptr<platform::ui::ViewController>()> makePositionSettings;
    };

    PointOfSaleMapViewController(std::shared_ptr<PointOfSalePresenterProtocol> presenter, Dependencies dependencies);

    // PointOfSaleMapViewProtocol
    void setRegion(const GpsCoordinates& centre, double latitudeDelta, double longitudeDelta, bool animated) override;
    void setRegionInMeters(const GpsCoordinates& centre, double meters, bool animated) override;
    void showLoading() override;
    void hideLoading() override;
    void addRetailers(const std::vector<RetailerUIModel>& retailers) override;
    void showSearchError() override;
    void setPinSelected(const std::string& retailerId, bool selected) override;
    void showDetails(const RetailerUIModel& retailer) override;
    void hideDetails() override;
    void showNavigationChoices(const RetailerUIModel& retailer) override;
    void showLocationSettingsPopup() override;

    MapView* mapView() const { return m_mapView; }
    QWidget* pointOfSaleDetailsView() const { return m_detailsContainer; }
    PointOfSaleDetailsView* detailsPanel() const { return m_detailsPanel; }
    QPushButton* centerUserLocationButton() const { return m_centerButton; }
    HorizontalLoadingView* horizontalLoadingIndicator() const { return m_loadingIndicator; }
    const std::map<std::string, RetailerUIModel>& retailers() const { return m_retailers; }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void applyColors();
    void layoutOverlays();
    void attachPresenter();

    std::shared_ptr<PointOfSalePresenterProtocol> m_presenter;
    Dependencies m_dependencies;
    std::map<std::string, RetailerUIModel> m_retailers;
    QPointer<MapView> m_mapView;
    QPointer<QWidget> m_snackbarOverlay;
    QPointer<QPushButton> m_centerButton;
    QPointer<QWidget> m_detailsContainer;
    QPointer<PointOfSaleDetailsView> m_detailsPanel;
    QPointer<HorizontalLoadingView> m_loadingIndicator;
};

}  // namespace quorva
