// Gallery entry: a whole date-sectioned offer list, as the sport details screen shows it, with
// a competition's promotion banner in one state.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"
#include "app/Feature/Promos/Presentation/PromoGalleryPicture.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Loaders/LottieAnimationView.h"

#include "platform/core/Clock.h"
#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

// When the sample offer is seen: Thursday 3 December 2026, 10:00 in Paris.
const platform::Date kSampleNow = std::chrono::sys_days{std::chrono::year{2026} / std::chrono::December / 3} + std::chrono::hours(9);

// A competition's list with its promotion banner after the second event, its picture shown.
void showBanner(DateSectionedOfferListView& view) {
    const OfferListDays days(std::make_shared<platform::ManualClock>(kSampleNow), "Europe/Paris");
    const PromoPageUIModel banner{"page-competition", "Le championnat en fête", "https://cdn.quorva.example/p.png",
                                  "quorvasport://promos?category=offers", PromoActionType::deeplink, 0};
    view.updateData(OddsBettingOfferUIMapping::eventsSections(offerSampleEvents(std::nullopt), banner, true, days));
    view.show();
    view.tableView()->layoutIfNeeded();
    // The cell has no meta-object of its own: found by its C++ type.
    for (auto* widget : view.findChildren<QWidget*>()) {
        if (auto* cell = dynamic_cast<PromoPageTableViewCell*>(widget)) {
            cell->promoImage()->setImage(
                promoGalleryPicture(cell->promoImage()->size(), QString::fromUtf8("Le championnat en fête")));
        }
    }
}

// States: "list" (as it opens), "expanded" (the first event's further markets shown),
// "loading" (the statement still running), "error" (the offer could not be read), "banner"
// (a competition's promotion banner among its events).
QWidget* offerList(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* view = new DateSectionedOfferListView(nullptr);
    view->setFixedSize(390, 844);
    if (state == "loading") {
        view->show();
        view->showLoader();
        view->loader()->animationView()->advance(12);
        return view;
    }
    if (state == "error") {
        view->showError();
        return view;
    }
    if (state == "banner") {
        showBanner(*view);
        return view;
    }
    view->updateData(offerSampleSections());
    if (state == "expanded") view->toggleExpandedEvent(1042);
    return view;
}

const GalleryRegistration registration{
    {"OddsBettingOffer", "DateSectionedOfferList", {"list", "expanded", "loading", "error", "banner"}, offerList}};

}  // namespace
}  // namespace quorva::gallery
