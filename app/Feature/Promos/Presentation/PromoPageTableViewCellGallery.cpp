// Gallery entries: the promotion-page banner while its image loads, loaded, and failed; and
// a competition's offer list with its banner after the second event.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListGallerySamples.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/ShimmerView.h"

#include "platform/ui/Animations.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace quorva::gallery {
namespace {

// A stand-in for a downloaded promotion picture.
QImage bannerPicture(QSize size, const QString& text = QStringLiteral("Cote boostée ×2")) {
    QImage image(size * 2, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor(0x0B, 0x3D, 0x91));
    gradient.setColorAt(1, QColor(0x00, 0xA8, 0x6B));
    painter.fillRect(image.rect(), gradient);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(image.height() / 5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// When the sample offer is seen: Thursday 3 December 2026, 10:00 in Paris.
const platform::Date kSampleNow = std::chrono::sys_days{std::chrono::year{2026} / std::chrono::December / 3} + std::chrono::hours(9);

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

// States: "list" (the banner's picture shown).
QWidget* bannerInList(const std::string&) {
    platform::ui::Animations::setEnabled(false);
    auto* view = new DateSectionedOfferListView(nullptr);
    view->setFixedSize(390, 844);
    const OfferListDays days(std::make_shared<platform::ManualClock>(kSampleNow), "Europe/Paris");
    const PromoPageUIModel banner{"page-competition", "Le championnat en fête", "https://cdn.quorva.example/p.png",
                                  "quorvasport://promos?category=offers", PromoActionType::deeplink, 0};
    view->updateData(OddsBettingOfferUIMapping::eventsSections(offerSampleEvents(std::nullopt), banner, true, days));
    view->show();
    view->tableView()->layoutIfNeeded();
    for (auto* cell : view->findChildren<PromoPageTableViewCell*>()) {
        cell->promoImage()->setImage(bannerPicture(cell->promoImage()->size(), QStringLiteral("Le championnat en fête")));
    }
    return view;
}

const GalleryRegistration registration{{"Promos", "PromoPageBanner", {"loading", "image", "failed"}, promoBanner}};
const GalleryRegistration inList{{"Promos", "PromoPageBannerInList", {"list"}, bannerInList}};

}  // namespace
}  // namespace quorva::gallery
