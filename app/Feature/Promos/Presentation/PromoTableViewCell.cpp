/*
 * Shows one promotion as a rounded remote picture, at half opacity when it is no longer active.
 * configure sets the opacity, the accessible name, the shimmer offset and the size before it
 * starts the load, which depends on that size. The cell keeps no copy of the model, so the image
 * view and the shimmer hold all that was configured. An event filter recuts the rounded mask when
 * the image is resized.
 */
#include "app/Feature/Promos/Presentation/PromoTableViewCell.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/ShimmerView.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {
constexpr int kImageHeight = 180;
constexpr int kUsualImageWidth = 358;
constexpr int kSideMargin = 16;
constexpr double kCornerRadius = 8;
}  // namespace

PromoTableViewCell::PromoTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_imageFrame(new QWidget(contentView())),
      m_promoImage(new RemoteImageView(m_imageFrame)),
      m_shimmerView(new ShimmerView(m_promoImage)) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    m_promoImage->setObjectName(QStringLiteral("vod.evidavozide.promos.promo.image"));
    m_promoImage->setScaledContents(true);
    // The layout decides the width, whatever the picture's own, while the height stays fixed.
    m_promoImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_promoImage->setFixedHeight(kImageHeight);
    m_promoImage->setCursor(Qt::PointingHandCursor);
    m_promoImage->installEventFilter(this);
    auto* frame = new QVBoxLayout(m_imageFrame);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_promoImage);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(kSideMargin, 8, kSideMargin, 8);
    layout->addWidget(m_imageFrame);
    m_shimmerView->hide();
}

// A cell 375 wide leaves 375 - 32 = 343 for the image, less than the usual 358, so the load starts
// at 358. The layout sets the final width later and the scaled contents follow it.
void PromoTableViewCell::configure(const PromoUIModel& model) {
    // Drawn by the image view itself: the list fades new rows in with an effect of its own.
    m_promoImage->setOpacity(model.active ? 1.0 : 0.5);
    // An absent title sets an empty name, which also clears the one left by the row's previous
    // promotion.
    m_promoImage->setAccessibleName(QString::fromStdString(model.title.value_or("")));
    m_shimmerView->initialOffset = model.initialShimmerOffset;
    // Decoded at the view's size when the load starts: give it a width before the list does.
    m_promoImage->resize(std::max(width() - 2 * kSideMargin, kUsualImageWidth), kImageHeight);
    m_promoImage->setRemoteImage(model.imageUrl.absoluteString(), std::nullopt, ShimmerIndicator{m_shimmerView},
                                 ResourceLookup::image(R::image::promosErrorPlaceholder(), m_promoImage->size()),
                                 imageLoader);
}

double PromoTableViewCell::imageOpacity() const { return m_promoImage->opacity(); }

// Only the picture is cleared; opacity, name and shimmer offset keep their old values until the
// next configure.
void PromoTableViewCell::prepareForReuse() { m_promoImage->setImage(std::nullopt); }

bool PromoTableViewCell::eventFilter(QObject* watched, QEvent* event) {
    // The image clips to its rounded corners.
    if (watched == m_promoImage && event->type() == QEvent::Resize) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(m_promoImage->rect()), kCornerRadius, kCornerRadius);
        // Qt also keeps the mouse out of masked areas, so the cut corners don't react to the
        // pointer.
        m_promoImage->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    }
    return platform::ui::TableViewCell::eventFilter(watched, event);
}

}  // namespace quorva
