// Gallery entry: the advert pages of each kind, and the carousel with its page control.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewController.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"

#include "platform/ui/Animations.h"

#include <memory>

namespace quorva::gallery {
namespace {

AdvertUIModel outcomeAdvert(bool isSelected, bool isValid = true) {
    return {"cote", "Le choc du week-end : Lyon - Marseille", std::nullopt,
            OutcomeAdvertUIModel{OutcomeUIModel{"2,45", "", 1, isValid, isSelected, OutcomeWinner::leftWinner, std::nullopt},
                                 1001, 501}};
}

AdvertUIModel actionAdvert() {
    return {"web", "Tous nos paris sportifs", std::nullopt,
            AdvertActionUIModel{"Je découvre", AdvertTargetType::webView, platform::Url::fromString("https://www.quorva.example")}};
}

AdvertUIModel boostedAdvert(bool isSelected) {
    return {"boost", "Cote boostée du jour", std::nullopt,
            BoostedOddAdvertUIModel{42, "1,80", "2,20", isSelected, BoostedOddsTrackingData{"Football", "Ligue 1", "Combiné", 2}}};
}

// Keeps the controller as long as its widget.
template <class Controller>
QWidget* kept(const std::shared_ptr<Controller>& controller, int height) {
    QWidget* view = controller->view();
    view->setFixedHeight(height);
    QObject::connect(view, &QObject::destroyed, [controller] {});
    return view;
}

// States: one page of each kind ("outcome", "outcome-selected", "outcome-invalid", "action",
// "boosted-odd", "boosted-odd-selected") over the carousel's gradient, and "carousel": three
// pages, the first shown, with the page control.
QWidget* adverts(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Publicités");
    page->setFixedWidth(390);
    auto carousel = std::make_shared<AdvertsPagingViewController>(stillQueue(), std::make_shared<platform::NotificationBroadcaster>());
    std::vector<AdvertUIModel> list;
    if (state == "outcome") list = {outcomeAdvert(false)};
    if (state == "outcome-selected") list = {outcomeAdvert(true)};
    if (state == "outcome-invalid") list = {outcomeAdvert(false, false)};
    if (state == "action") list = {actionAdvert()};
    if (state == "boosted-odd") list = {boostedAdvert(false)};
    if (state == "boosted-odd-selected") list = {boostedAdvert(true)};
    if (state == "carousel") list = {outcomeAdvert(false), actionAdvert(), boostedAdvert(false)};
    page->addWidget(kept(carousel, 217));
    page->show();
    carousel->view()->resize(390, 217);
    carousel->layoutIfNeeded();
    carousel->update(list);
    carousel->pageViewController().layoutIfNeeded();
    return page;
}

const GalleryRegistration registration{{"Home",
                                        "Adverts",
                                        {"outcome", "outcome-selected", "outcome-invalid", "action", "boosted-odd",
                                         "boosted-odd-selected", "carousel"},
                                        adverts}};

}  // namespace
}  // namespace quorva::gallery
