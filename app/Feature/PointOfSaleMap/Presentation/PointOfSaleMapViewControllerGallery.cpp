// Gallery entry: the point-of-sale map pushed on a stack, over France and close up with a
// selected shop and its panel, its route choices, and the pop-up shown when the position is
// refused.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleMapViewController.h"
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleSettingsAlertView.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Window.h"

#include <cmath>

namespace quorva::gallery {
namespace {

// Shops in rings around a few towns, the same at every run.
std::vector<RetailerUIModel> shops() {
    struct Town {
        const char* name;
        GpsCoordinates centre;
    };
    const Town towns[] = {{"Paris", {48.8566, 2.3522}}, {"Lyon", {45.764, 4.8357}},   {"Marseille", {43.2965, 5.3698}},
                          {"Lille", {50.6292, 3.0573}}, {"Bordeaux", {44.8378, -0.5792}}, {"Nantes", {47.2184, -1.5536}},
                          {"Toulouse", {43.6047, 1.4442}}, {"Strasbourg", {48.5734, 7.7521}}};
    std::vector<RetailerUIModel> made;
    for (const Town& town : towns) {
        for (int i = 0; i < 12; ++i) {
            const double angle = i * 2.399963;  // the golden angle spreads them evenly
            const double distance = 0.004 + 0.0035 * std::sqrt(i + 1.0);
            const GpsCoordinates at{town.centre.latitude + distance * std::sin(angle),
                                    town.centre.longitude + 1.5 * distance * std::cos(angle)};
            const std::string id = std::string(town.name) + "-" + std::to_string(i);
            made.push_back({id, i == 0 ? "Bar & Tabac" : "Tabac Presse", std::to_string(10 + i) + " rue de la Paix, " + town.name,
                            std::to_string(10 + i) + " rue de la Paix, " + town.name, at});
        }
    }
    return made;
}

QWidget* map(const std::string& state) {
    auto* window = sampleWindow(390, 844);
    auto screen = std::make_shared<PointOfSaleMapViewController>(nullptr, PointOfSaleMapViewController::Dependencies{});
    window->setRootViewController(std::make_shared<ZNTNavigationController>(screen));
    screen->addRetailers(shops());
    if (state == "france") {
        screen->setRegion({46.9, 1.8}, 9.8, 14, false);
        return window;
    }
    screen->setRegionInMeters({48.8566, 2.3522}, 2500, false);
    const RetailerUIModel chosen = shops().front();
    screen->mapView()->selectPin(chosen.id);
    screen->mapView()->setPinScale(chosen.id, 1.3);
    screen->showDetails(chosen);
    // The details panel's route button: the services a route can be asked of.
    if (state == "navigation-choices") screen->showNavigationChoices(chosen);
    return window;
}

QWidget* settingsPopup(const std::string&) { return popInWindow(ZNTBaseAlertView::make<PointOfSaleSettingsAlertView>()); }

const GalleryRegistration registration{{"PointOfSaleMap", "PointOfSaleMap", {"france", "selected", "navigation-choices"}, map}};
const GalleryRegistration popup{{"PointOfSaleMap", "PointOfSaleSettingsAlertView", {"shown"}, settingsPopup}};

}  // namespace
}  // namespace quorva::gallery
