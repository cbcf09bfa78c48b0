/*
 * Shows a text and a chevron as child labels of a button that paints nothing itself. The
 * constructor lays them out once, while setupViews loads font, colour, text and image, and does so
 * again at each style change.
 */
#include "app/Feature/SportsOffer/Presentation/AllOfferButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

AllOfferButton::AllOfferButton(QWidget* parent)
    : QAbstractButton(parent), m_label(new QLabel(this)), m_image(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_label);
    layout->addWidget(m_image, 0, Qt::AlignVCenter);
    // Takes the spare width, so that the chevron stays next to the text.
    layout->addStretch(1);
    m_image->setFixedSize(8, 14);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setupViews();
}

void AllOfferButton::setupViews() {
    // Font and colour may each be missing: the label then keeps its font, and the colour falls
    // back to the name of an invalid QColor, which is black (#000000).
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_semibold_blue);
    if (font) m_label->setFont(*font);
    // A style sheet, so that the window's palette does not win over the text style's colour.
    m_label->setStyleSheet(QStringLiteral("color: %1;").arg(color.value_or(QColor()).name()));
    m_label->setText(QString::fromStdString(R::string::sports::allOffer()));
    const auto chevron = ResourceLookup::image(R::image::navigationHorizontalChevron(), QSize(8, 14));
    m_image->setPixmap(chevron ? QPixmap::fromImage(*chevron) : QPixmap());
}

QSize AllOfferButton::sizeHint() const { return {layout()->sizeHint().width(), 36}; }

// QAbstractButton leaves this pure virtual; the child labels paint themselves.
void AllOfferButton::paintEvent(QPaintEvent*) {}

void AllOfferButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The style sheet set in setupViews belongs to the child label, so it sends no StyleChange to
    // this button and causes no loop.
    if (event->type() == QEvent::StyleChange) setupViews();
}

}  // namespace quorva
