// Gallery entry: the favourite-events screen, empty and with favourites of one sport.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

#include <algorithm>

namespace quorva::gallery {
namespace {

// States: "empty" (no favourite on offer), "filled" (starred football events, the chips shown),
// "scrolled" (the same down the list, the chips slid away), "delete-all" (the trash button's
// confirmation over the list).
QWidget* favoriteEvents(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto controller = std::make_shared<FavoriteEventsViewController>();
    platform::ui::Window* window = nullptr;
    if (state == "delete-all") {
        window = new platform::ui::Window;
        window->setFixedSize(390, 844);
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
    }
    QWidget* page = controller->view();
    if (!window) page->setFixedSize(390, 844);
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
    if (state == "scrolled") {
        // Scrolled as shown on a screen, at the viewport's real size.
        page->show();
        QCoreApplication::processEvents();
        auto* table = controller->listView()->tableView();
        table->setContentOffset(QPointF(0, std::min(250.0, table->maximumContentOffset().y())));
        table->layoutIfNeeded();
    }
    if (window) {
        controller->showErrorAlert(R::string::favoriteEvents::deleteTitle(), R::string::favoriteEvents::deleteDescription(),
                                   R::string::common::validate(), {}, R::string::common::cancel(), {});
        return window;
    }
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

const GalleryRegistration registration{
    {"FavoriteEvents", "FavoriteEvents", {"empty", "filled", "scrolled", "delete-all"}, favoriteEvents}};

}  // namespace
}  // namespace quorva::gallery
