// Gallery entry: the favourite-events screen, empty and with favourites of one sport.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

namespace quorva::gallery {
namespace {

// States: "empty" (no favourite on offer), "filled" (starred football events, the chips shown).
QWidget* favoriteEvents(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto controller = std::make_shared<FavoriteEventsViewController>();
    QWidget* page = controller->view();
    page->setFixedSize(390, 844);
    if (state == "empty") {
        controller->showEmptyView();
    } else {
        const std::vector<MarketTypeDomainModel> types{{1, "1N2"}, {2, "Les deux équipes marquent"}, {3, "Plus/Moins de buts"}};
        controller->hideEmptyView();
        controller->updateData(favoriteSampleSections(100));
        controller->setChipFilterVisible(true);
        controller->updateFilters(ChipFilterUIMapping::filters(types), ChipFilterUIMapping::map(types, std::nullopt),
                                  std::nullopt);
    }
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

const GalleryRegistration registration{{"FavoriteEvents", "FavoriteEvents", {"empty", "filled"}, favoriteEvents}};

}  // namespace
}  // namespace quorva::gallery
