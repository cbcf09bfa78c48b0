/*
 * Builds and paints the card that shows one retailer's name and address beside a route button and
 * a close button. The constructor lays out the children once and ends in applyColors, which can
 * run again whenever the look changes. configure fills in the texts and stores the retailer, which
 * the route button hands to the delegate when clicked. The rounded background is drawn in
 * paintEvent from the colours that applyColors stored.
 */
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleDetailsView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsDropShadowEffect>

namespace quorva {

namespace {

// An image that cannot be found gives an empty QIcon, so the button stays in place but shows no
// picture. Without a tint the image keeps its own colours.
QIcon icon(const char* name, QSize size, std::optional<QColor> tint = std::nullopt) {
    auto image = ResourceLookup::image(ImageResource{&R::hostingBundle(), name}, size);
    if (!image) return QIcon();
    if (tint) {
        // A one-colour pictogram takes the text colour of the look.
        QPainter painter(&*image);
        // SourceIn keeps the alpha already in the image and replaces only the colour, so the fill
        // takes the shape of the pictogram instead of covering its whole rectangle.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image->rect(), *tint);
    }
    return QIcon(QPixmap::fromImage(*image));
}

}  // namespace

PointOfSaleDetailsView::PointOfSaleDetailsView(Delegate delegate, QWidget* parent)
    : QWidget(parent), m_delegate(std::move(delegate)) {
    platform::ui::setAccessibilityIdentifier(this, "vod.evidavozide.zntmap.details");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 12, 14);
    layout->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_titleLabel = new ZNTLabel(this);
    m_titleLabel->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
    m_titleLabel->setWordWrap(true);
    platform::ui::setAccessibilityIdentifier(m_titleLabel, "vod.evidavozide.zntmap.details.title");
    m_addressLabel = new ZNTLabel(this);
    m_addressLabel->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    m_addressLabel->setWordWrap(true);
    platform::ui::setAccessibilityIdentifier(m_addressLabel, "vod.evidavozide.zntmap.details.address");
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_addressLabel);
    layout->addLayout(texts, 1);

    m_navigateButton = new QPushButton(this);
    m_navigateButton->setFlat(true);
    m_navigateButton->setIconSize(QSize(40, 40));
    m_navigateButton->setFixedSize(48, 48);
    m_navigateButton->setCursor(Qt::PointingHandCursor);
    platform::ui::setAccessibilityIdentifier(m_navigateButton, "vod.evidavozide.zntmap.details.navigate");
    connect(m_navigateButton, &QPushButton::clicked, this, [this] {
        // A click before configure has no retailer to pass on and does nothing. The callback is
        // tested too, because calling an empty std::function throws.
        if (m_retailer && m_delegate.didTapNavigate) m_delegate.didTapNavigate(*m_retailer);
    });
    m_closeButton = new QPushButton(this);
    m_closeButton->setFlat(true);
    m_closeButton->setIconSize(QSize(16, 16));
    m_closeButton->setFixedSize(32, 32);
    platform::ui::setAccessibilityIdentifier(m_closeButton, "vod.evidavozide.zntmap.details.close");
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        if (m_delegate.didTapClose) m_delegate.didTapClose();
    });
    layout->addWidget(m_navigateButton, 0, Qt::AlignVCenter);
    layout->addWidget(m_closeButton, 0, Qt::AlignTop);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    // The effect must be installed before applyColors runs, since that method finds the shadow
    // again through graphicsEffect() to give it its colour.
    setGraphicsEffect(shadow);
    applyColors();
}

void PointOfSaleDetailsView::configure(const RetailerUIModel& retailer) {
    m_retailer = retailer;
    m_titleLabel->setText(QString::fromStdString(retailer.name));
    m_addressLabel->setText(QString::fromStdString(retailer.addressLine1));
}

void PointOfSaleDetailsView::applyColors() {
    m_background = ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white));
    m_navigateButton->setIcon(icon("PointOfSale/Details/itineraire", QSize(40, 40)));
    m_closeButton->setIcon(icon("PointOfSale/Details/close", QSize(16, 16), ResourceLookup::color(R::color::content_Primary_ZNT())));
    m_border = ResourceLookup::color(R::color::content_Divider()).value_or(QColor(Qt::lightGray));
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect())) {
        QColor color = ResourceLookup::color(R::color::Shadow()).value_or(QColor(Qt::black));
        color.setAlphaF(0.2F);
        shadow->setColor(color);
    }
    m_titleLabel->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
    m_addressLabel->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    // The background and border colours are only read in paintEvent, so a repaint has to be
    // requested for them to show.
    update();
}

void PointOfSaleDetailsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // A 1-pixel pen is centred on its path, so the half-pixel inset keeps the whole stroke inside
    // the widget. At a width of 300 the path runs from 0.5 to 299.5 and the stroke covers 0 to
    // 300.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(card, m_background);
    painter.setPen(QPen(m_border, 1));
    painter.drawPath(card);
}

}  // namespace quorva
