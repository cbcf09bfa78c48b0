/*
 * Builds a row of old odds, arrow and odds button, and repaints its themed parts when the look
 * changes. The constructor creates the children, then setupView arranges them and ends with a
 * first applyColors; changeEvent repeats that last step later. The selected state lives in the
 * button alone: a click flips it there, and the result goes to the callback.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/BoostedOddAdvertView.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertOutcome.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtCore/QEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

// Members are initialised in declaration order: the label takes the box as its parent, so the box
// must stay declared before it.
BoostedOddAdvertView::BoostedOddAdvertView(QWidget* parent)
    : QWidget(parent),
      m_oddBeforeView(new QFrame(this)),
      m_newOddView(new AdvertOutcome(this)),
      m_arrowImageView(new QLabel(this)),
      m_oddBeforeLabel(new QLabel(m_oddBeforeView)) {
    setupView();
}

void BoostedOddAdvertView::setupView() {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_oddBeforeView->setFixedWidth(56);
    m_oddBeforeView->setObjectName(QStringLiteral("vod.evidavozide.advert.boostedodd.before"));
    auto* boxLayout = new QHBoxLayout(m_oddBeforeView);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(m_oddBeforeLabel);
    if (const auto font = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::velmoraCotesHeavyItalic, 14)) {
        m_oddBeforeLabel->setFont(*font);
    }
    m_oddBeforeLabel->setAlignment(Qt::AlignCenter);
    m_arrowImageView->setFixedSize(30, 16);
    m_arrowImageView->setScaledContents(true);
    m_newOddView->setObjectName(QStringLiteral("vod.evidavozide.advert.boostedodd.new"));
    layout->addWidget(m_oddBeforeView);
    layout->addWidget(m_arrowImageView, 0, Qt::AlignVCenter);
    // The only stretch in the row: the rest takes 56 + 8 + 30 + 8 = 102 pixels, so a view 300 wide
    // leaves 198 to the button.
    layout->addWidget(m_newOddView, 1);
    connect(m_newOddView, &QAbstractButton::clicked, this, [this] { didTapOdd(); });
    applyColors();
}

void BoostedOddAdvertView::applyColors() {
    const QColor disabled = ResourceLookup::color(R::color::background_Disabled()).value_or(Qt::gray);
    // The box's style sheet reaches its label too: its colour is set there.
    m_oddBeforeView->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }"
                                                  "QLabel { color: %1; border: none; background: transparent; }")
                                       .arg(disabled.name(QColor::HexArgb)));
    if (const auto arrow = ResourceLookup::image(R::image::homeAdvertsBoostedOddArrow(), QSize(30, 16))) {
        m_arrowImageView->setPixmap(QPixmap::fromImage(*arrow));
    }
}

// The style sheet is set on the child box, so the StyleChange it raises goes there and does not
// come back to this handler.
void BoostedOddAdvertView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyColors();
}

void BoostedOddAdvertView::didTapOdd() {
    // Toggles first and then reads the state back, so an unselected button reports true. Without a
    // callback the button still toggles.
    m_newOddView->setSelected(!m_newOddView->isSelected(), true);
    if (onTapOdd) onTapOdd(m_newOddView->isSelected());
}

}  // namespace quorva
