/*
 * Shows a remote picture as a rounded banner with a transparent button over it. configure keeps
 * the model and starts the load, and a click hands that kept model to the delegate. The shadow
 * belongs to the container and the rounded mask to the image inside it, so the mask doesn't cut
 * the shadow off. An event filter on the image renews the mask at each resize.
 */
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"

#include "app/Feature/Promos/Presentation/PromoPageTableViewCellDelegate.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/ShimmerView.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {

constexpr int kBannerHeight = 110;
// The image's width in a list of the usual width.
constexpr int kUsualImageWidth = 358;
// Taken off on both sides: the usual image width of 358 belongs to a list 358 + 2 * 16 = 390 wide.
constexpr int kSideMargin = 16;
constexpr double kCornerRadius = 8;

}  // namespace

PromoPageTableViewCell::PromoPageTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_imageContainer(new QWidget(contentView())),
      m_promoImage(new RemoteImageView(m_imageContainer)),
      m_shimmerView(new ShimmerView(m_promoImage)),
      m_tapArea(new QPushButton(m_imageContainer)) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    setObjectName("vod.evidavozide.promos.compet.image");
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(kSideMargin, 8, kSideMargin, 12);
    layout->addWidget(m_imageContainer);
    m_imageContainer->setFixedHeight(kBannerHeight);
    auto* stack = new QGridLayout(m_imageContainer);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_promoImage, 0, 0);
    // Both widgets share one grid cell. The button was created after the image under the same
    // parent, so it stacks above it and receives the clicks.
    stack->addWidget(m_tapArea, 0, 0);
    m_promoImage->setScaledContents(true);
    // The frame decides the size, whatever the picture's own.
    m_promoImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_promoImage->setFixedHeight(kBannerHeight);
    m_tapArea->setFixedHeight(kBannerHeight);
    m_tapArea->setObjectName("vod.evidavozide.promos.compet.button");
    m_tapArea->setFlat(true);
    m_tapArea->setFocusPolicy(Qt::NoFocus);
    m_tapArea->setCursor(Qt::PointingHandCursor);
    m_tapArea->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_tapArea, &QPushButton::clicked, this, [this] { onTouchUpInsidePromo(); });
    m_shimmerView->hide();
    // Installed before configure first resizes the image, so that this resize already cuts the
    // corners.
    m_promoImage->installEventFilter(this);
    applyShadowLook();
}

void PromoPageTableViewCell::applyShadowLook() {
    m_shadow = applyShadow(*m_imageContainer, ResourceLookup::color(R::color::Shadow()), true, QPointF(0, 4), 0.3F, 8, 0);
}

// The image gets the larger of the cell's width less its margins and the usual width: a cell of
// 430 gives 430 - 32 = 398, while one still at 100 gives 358 instead of 68.
void PromoPageTableViewCell::configure(const PromoPageUIModel& model) {
    m_promoModel = model;
    // The cast drops the fraction, so 12.7 becomes 12.
    m_shimmerView->initialOffset = static_cast<int>(model.initialShimmerOffset);
    // The image is decoded at the view's size when the load starts, and a list fills a cell
    // before it gives it its width.
    m_promoImage->resize(std::max(width() - 2 * kSideMargin, kUsualImageWidth), kBannerHeight);
    // The placeholder is looked up at the image's current size, so the resize has to come before
    // this call.
    m_promoImage->setRemoteImage(model.imageUrl, std::nullopt, ShimmerIndicator{m_shimmerView},
                                 ResourceLookup::image(R::image::promosErrorPlaceholder(), m_promoImage->size()),
                                 imageLoader);
    setAccessibleName(QString::fromStdString(model.title));
}

void PromoPageTableViewCell::onTouchUpInsidePromo() {
    // A tap does nothing before the first configure or without a delegate. The delegate isn't
    // owned: it must outlive the cell or be reset to null first.
    if (m_promoModel && delegate) delegate->didTapPromoPage(*m_promoModel);
}

// Removes the old picture so that a reused row doesn't start with it. The model stays until the
// next configure replaces it.
void PromoPageTableViewCell::prepareForReuse() { m_promoImage->setImage(std::nullopt); }

void PromoPageTableViewCell::changeEvent(QEvent* event) {
    platform::ui::TableViewCell::changeEvent(event);
    // The shadow's colour follows light and dark.
    if (event->type() == QEvent::StyleChange) applyShadowLook();
}

bool PromoPageTableViewCell::eventFilter(QObject* watched, QEvent* event) {
    // The image clips to its rounded corners.
    if (watched == m_promoImage && event->type() == QEvent::Resize) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(m_promoImage->rect()), kCornerRadius, kCornerRadius);
        // A widget mask consists of whole pixels, hence the step from the curved path to an
        // integer polygon.
        m_promoImage->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    }
    return platform::ui::TableViewCell::eventFilter(watched, event);
}

}  // namespace quorva
