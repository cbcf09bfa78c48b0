// Gallery entry: the promotion-page banner while its image loads, loaded, and failed.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/ShimmerView.h"

#include "platform/ui/Animations.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace quorva::gallery {
namespace {

// A stand-in for a downloaded promotion picture.
QImage bannerPicture(QSize size) {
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
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Cote boostée ×2"));
    return image;
}

// States: "loading" (the shimmer over the empty frame), "image", "failed" (the placeholder).
QWidget* promoBanner(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Bannière de promotion");
    auto* cell = new PromoPageTableViewCell;
    cell->setFixedWidth(358);
    page->addWidget(cell);
    cell->configure({7, "Cote boostée", "", "quorvasport://combibonus", "deeplink", 0});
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
