// Gallery entry: the market-type list as a list screen presents it, in its navigation stack.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterBar.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>

namespace quorva::gallery {
namespace {

// States: "all" (no type chosen: the all entry checked), "type-chosen" (the second type).
QWidget* marketTypeFilter(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    const std::vector<MarketTypeDomainModel> types{
        {1, "1N2"}, {2, "Les deux équipes marquent"}, {3, "Plus/Moins de buts"}, {4, "Double chance"}, {5, "Score exact"}};
    const std::optional<std::int64_t> selected = state == "all" ? std::nullopt : std::optional<std::int64_t>(2);
    // The bar of the list screen answers the list with its choices.
    auto* bar = new MarketTypeFilterBar;
    bar->updateFilters(ChipFilterUIMapping::filters(types), ChipFilterUIMapping::map(types, selected), selected);
    auto list = std::make_shared<MarketTypeFilterViewController>(bar, bar, stillQueue());
    auto navigation = std::make_shared<ZNTNavigationController>(list);
    QWidget* page = navigation->view();
    page->setFixedSize(390, 640);
    navigation->beginAppearanceTransition(true, false);
    navigation->endAppearanceTransition();
    QCoreApplication::sendPostedEvents();
    QObject::connect(page, &QObject::destroyed, [navigation, bar] { delete bar; });
    return page;
}

const GalleryRegistration registration{
    {"OddsBettingOffer", "MarketTypeFilter", {"all", "type-chosen"}, marketTypeFilter}};

}  // namespace
}  // namespace quorva::gallery
