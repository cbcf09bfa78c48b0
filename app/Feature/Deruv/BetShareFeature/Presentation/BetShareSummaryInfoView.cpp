/*
 * Builds a row with the title at the left and the value at the right, a stretch between them, over
 * a separator that starts with no height. Setting a value puts its font back to the default size.
 * The screen can then ask for the size that fits and hand back a chosen one. That measurement
 * reads the current width and both texts, so set the texts and lay the row out before asking.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareSummaryInfoView.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/ZNTFontRegistry.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

// Falls back to the given font when the registry has none. The size is cut to whole pixels and
// kept at 1 or more, since Qt refuses a pixel size of zero or less.
QFont face(ZNTDesignSystem::ZNTFont font, double size, const QFont& fallback) {
    QFont made = ZNTDesignSystem::ZNTFontRegistry::font(font, size).value_or(fallback);
    made.setPixelSize(std::max(1, static_cast<int>(size)));
    return made;
}

}  // namespace

BetShareSummaryInfoView::BetShareSummaryInfoView(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* stack = new QHBoxLayout;
    stack->setSpacing(kStackViewSpacing);
    m_titleLabel = BetShareTicketFrame::label(this, nullptr, ZNTTextStyle::m_14_bold_white);
    m_titleLabel->setFont(face(ZNTDesignSystem::ZNTFont::velmoraCompactBlackItalic, kDefaultFontSize, m_titleLabel->font()));
    m_titleLabel->setWordWrap(false);
    m_titleLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The value shrinks before the title does.
    m_titleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_valueLabel = BetShareTicketFrame::label(this, nullptr, ZNTTextStyle::fc_20_blackitalic_white);
    m_valueLabel->setFont(face(ZNTDesignSystem::ZNTFont::velmoraBlackItalic, kDefaultFontSize, m_valueLabel->font()));
    m_valueLabel->setWordWrap(false);
    // An explicit minimum overrides the label's own size hint, so the layout may squeeze the value
    // below the width of its text.
    m_valueLabel->setMinimumWidth(1);
    m_valueLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stack->addWidget(m_titleLabel);
    stack->addStretch(1);
    stack->addWidget(m_valueLabel);
    column->addLayout(stack);
    m_bottomSeparatorView = BetShareTicketFrame::separator(this);
    m_bottomSeparatorView->setObjectName(QStringLiteral("vod.evidavozide.betShare.summary.separator"));
    m_bottomSeparatorView->setFixedHeight(0);
    // This gap stays even while the separator has no height.
    column->addSpacing(6);
    column->addWidget(m_bottomSeparatorView);
}

void BetShareSummaryInfoView::setTitle(const std::string& title, const QColor& color) {
    m_titleLabel->setText(QString::fromStdString(title).toUpper());
    m_titleLabel->setTextColor(color);
}

void BetShareSummaryInfoView::setValue(const std::string& value, const QColor& color) {
    m_valueLabel->setText(QString::fromStdString(value).toUpper());
    m_valueLabel->setTextColor(color);
    // Drops a size fitted to the former value, which may be too small for the new one.
    setValueFontSize(kDefaultFontSize);
}

void BetShareSummaryInfoView::setAccessibilityIdentifiers(const std::string& suffix) {
    m_titleLabel->setObjectName(QString::fromStdString("vod.evidavozide.betShare.summary.title." + suffix));
    m_valueLabel->setObjectName(QString::fromStdString("vod.evidavozide.betShare.summary.value." + suffix));
}

void BetShareSummaryInfoView::setSeparatorHeight(int height) { m_bottomSeparatorView->setFixedHeight(height); }

void BetShareSummaryInfoView::setValueFontSize(double size) {
    m_valueLabel->setFont(face(ZNTDesignSystem::ZNTFont::velmoraBlackItalic, size, m_valueLabel->font()));
}

// With 100 pixels of room and a text 160 wide at size 20, 20 * 100 / 160 = 12.5 is floored to 12.
// With 60 of room the result would be 7, so the lower limit of 10 applies.
double BetShareSummaryInfoView::fittingValueFontSize() const {
    const int room = width() - m_titleLabel->sizeHint().width() - kStackViewSpacing;
    // Measured at the default size rather than the label's current one, so an earlier fitting does
    // not affect the answer.
    QFont probe = face(ZNTDesignSystem::ZNTFont::velmoraBlackItalic, kDefaultFontSize, m_valueLabel->font());
    const int advance = QFontMetrics(probe).horizontalAdvance(m_valueLabel->text().value_or(QString()));
    // An empty value has no advance and keeps the default size, which also avoids a division by
    // zero.
    if (advance <= room || advance <= 0) return kDefaultFontSize;
    return std::max(kDefaultFontSize / 2, std::floor(kDefaultFontSize * std::max(1, room) / advance));
}

}  // namespace quorva
