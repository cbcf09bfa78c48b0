// Gallery entry: the advert pages of each kind, and the carousel with its page control.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertGallerySamples.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewController.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"

#include "platform/ui/Animations.h"

#include <memory>

namespace quorva::gallery {
namespace {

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
    if (state == "outcome") list = {outcomeAdvertSample(false)};
    if (state == "outcome-selected") list = {outcomeAdvertSample(true)};
    if (state == "outcome-invalid") list = {outcomeAdvertSample(false, false)};
    if (state == "action") list = {actionAdvertSample()};
    if (state == "boosted-odd") list = {boostedOddAdvertSample(false)};
    if (state == "boosted-odd-selected") list = {boostedOddAdvertSample(true)};
    if (state == "carousel") list = {outcomeAdvertSample(false), actionAdvertSample(), boostedOddAdvertSample(false)};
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
