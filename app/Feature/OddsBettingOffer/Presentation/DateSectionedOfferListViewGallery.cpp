// Gallery entry: a whole date-sectioned offer list, as the sport details screen shows it.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Loaders/LottieAnimationView.h"

#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

// States: "list" (as it opens), "expanded" (the first event's further markets shown),
// "loading" (the statement still running), "error" (the offer could not be read).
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
    view->updateData(offerSampleSections());
    if (state == "expanded") view->toggleExpandedEvent(1042);
    return view;
}

const GalleryRegistration registration{
    {"OddsBettingOffer", "DateSectionedOfferList", {"list", "expanded", "loading", "error"}, offerList}};

}  // namespace
}  // namespace quorva::gallery
