// Gallery entry: the promotion-page banner while its image loads, loaded, and failed (a list
// holding it is among the offer list's states).
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Promos/Presentation/PromoGalleryPicture.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/ShimmerView.h"

#include "platform/ui/Animations.h"

namespace quorva::gallery {
namespace {

QImage bannerPicture(QSize size, const QString& text = QStringLiteral("Cote boostée ×2")) {
    return promoGalleryPicture(size, text);
}

// States: "loading" (the shimmer over the empty frame), "image", "failed" (the placeholder).
QWidget* promoBanner(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Bannière de promotion");
    auto* cell = new PromoPageTableViewCell;
    cell->setFixedWidth(358);
    page->addWidget(cell);
    cell->configure({"7", "Cote boostée", "", "quorvasport://combibonus", PromoActionType::deeplink, 0});
    if (state == "image") {
        cell->promoImage()->setImage(bannerPicture(cell->promoImage()->size()));
    } else if (state == "loading") {
        cell->promoImage()->setImage(std::nullopt);
        ShimmerView* shimmer = cell->shimmerView();
        shimmer->show();
        shimmer->startAnimation();
        if (shimmer->animator()) shimmer->animator()->pause();
    }
    return page;
}

const GalleryRegistration registration{{"Promos", "PromoPageBanner", {"loading", "image", "failed"}, promoBanner}};

}  // namespace
}  // namespace quorva::gallery
