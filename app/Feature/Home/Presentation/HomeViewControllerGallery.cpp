// Gallery entry: the home tab, with each kind of advert first and without adverts, and with an
// event expanded.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertGallerySamples.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"
#include "app/Feature/Home/Presentation/HomeViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// The shared sample offer, each event in its own home section.
std::vector<OfferEventSection> homeEvents() {
    std::vector<OfferEventSection> sections;
    for (const auto& e : offerSampleEvents()) {
        if (auto section = OddsBettingOfferUIMapping::eventSection(e, std::nullopt, false)) sections.push_back(*section);
    }
    return sections;
}

// The carousel's pages, the state's kind first.
std::vector<AdvertUIModel> adverts(const std::string& state) {
    if (state == "advert-action") return {actionAdvertSample(), boostedOddAdvertSample(), outcomeAdvertSample()};
    if (state == "advert-boosted-odd") return {boostedOddAdvertSample(), outcomeAdvertSample(), actionAdvertSample()};
    if (state == "without-adverts") return {};
    return {outcomeAdvertSample(), actionAdvertSample(), boostedOddAdvertSample()};
}

// States: "with-adverts" (the carousel over the list, an odds page first, the first event's
// more-events button closed), "advert-action" and "advert-boosted-odd" (that page first),
// "without-adverts" (the short header), "expanded" (the first event's further markets shown,
// "Voir moins" below them).
QWidget* home(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto screen = std::make_shared<HomeViewController>(
        nullptr, std::make_shared<AdvertsPagingViewController>(stillQueue(), std::make_shared<platform::NotificationBroadcaster>()));
    auto navigation = std::make_shared<ZNTNavigationController>(screen);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 844);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    HomeViewProtocol& view = *screen;
    view.setFullData(homeEvents());
    if (state == "expanded") screen->expandedEventIds().push_back(1042);
    view.reloadTableView({}, homeVisibleSections(view.fullData(), view.expandedEventIds()), false);
    view.updateArjelFooter(ArjelState::first);
    view.setFavoriteEventsCount(2);
    view.showAdverts(adverts(state));
    navigation->layoutIfNeeded();
    screen->tableView()->layoutIfNeeded();
    QObject::connect(window, &QObject::destroyed, [navigation] {});
    return window;
}

const GalleryRegistration registration{{"Home", "HomeViewController", {"with-adverts", "advert-action", "advert-boosted-odd", "without-adverts", "expanded"},
                                        home}};

}  // namespace
}  // namespace quorva::gallery
