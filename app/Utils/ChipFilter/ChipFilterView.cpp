/*
 * Draws one chip as a Qt widget and reports taps on it. The filter given at construction is the
 * only state: its label sets the size and its style sets both colours and the accessibility text.
 * sizeHint() and paintEvent() share chipFont() and the same 4-pixel margin, so a change to either
 * in one must be matched in the other.
 */
#include "app/Utils/ChipFilter/ChipFilterView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace quorva {
namespace {

// A colour the lookup can't find is drawn gray instead of failing.
QColor resolved(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::gray)); }

}  // namespace

ChipFilterView::ChipFilterView(ChipFilterUIModel filter, Callback didTouchChipFilter, QWidget* parent)
    : QWidget(parent), m_filter(std::move(filter)), m_didTouchChipFilter(std::move(didTouchChipFilter)) {
    setObjectName("vod.evidavozide.chipFilter.label");
    setAccessibleName(QString::fromStdString(m_filter.label));
    // Set once here, which is enough because the filter has no setter: another state needs another
    // view.
    setAccessibleDescription(accessibilityValue());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont ChipFilterView::chipFont() const {
    return ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_12);
}

QColor ChipFilterView::backgroundColor() const {
    switch (m_filter.style) {
    case ChipFilterStyle::plain: return resolved(R::color::background_Reverse());
    case ChipFilterStyle::selected: return resolved(R::color::content_Primary_ZNT());
    case ChipFilterStyle::link: return resolved(R::color::background_Ternary());
    }
    // Reached only for a value outside the enumerators, since each of them returns above.
    return {};
}

QColor ChipFilterView::textColor() const {
    return resolved(m_filter.style == ChipFilterStyle::selected ? R::color::content_White()
                                                                : R::color::content_Primary_ZNT());
}

QString ChipFilterView::accessibilityValue() const {
    // Only the selected style reads as selected; plain and link both give the other text.
    return QString::fromStdString(m_filter.style == ChipFilterStyle::selected ? R::string::common::selected()
                                                                              : R::string::common::deselected());
}

QSize ChipFilterView::sizeHint() const {
    // For a label 40 pixels wide in a font 15 high, the hint is 40 + 16 + 8 = 64 by max(32, 15) +
    // 8 = 40.
    const QFontMetrics metrics(chipFont());
    const QString text = QString::fromStdString(m_filter.label);
    // Room for the shadow's blur around the chip.
    return {metrics.horizontalAdvance(text) + 2 * kHorizontalPadding + 8, std::max(kMinimumHeight, metrics.height()) + 8};
}

void ChipFilterView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF chip = QRectF(rect()).adjusted(4, 4, -4, -4);
    QPainterPath path;
    path.addRoundedRect(chip, kCornerRadius, kCornerRadius);
    // Soft shadow: the "Shadow" colour at 0.1 opacity, radius 4, no offset.
    QColor shadow = ResourceLookup::color(R::color::Shadow()).value_or(QColor(Qt::black));
    // Four filled shapes, the widest first, each at 0.025 opacity. Next to the chip all four
    // overlap, close to 0.1 in total; at the outer edge only one is left, which makes the fade.
    for (int i = 4; i >= 1; --i) {
        QColor ring = shadow;
        ring.setAlphaF(0.1F / 4.0F);
        QPainterPath halo;
        halo.addRoundedRect(chip.adjusted(-i, -i, i, i), kCornerRadius + i, kCornerRadius + i);
        painter.fillPath(halo, ring);
    }
    // Painted after the halos, because they are filled shapes that also cover the chip's own area.
    painter.fillPath(path, backgroundColor());
    painter.setFont(chipFont());
    painter.setPen(textColor());
    painter.drawText(chip, Qt::AlignCenter, QString::fromStdString(m_filter.label));
}

void ChipFilterView::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the chip cancels the tap. The callback is tested first, as calling an
    // empty std::function throws.
    if (m_didTouchChipFilter && rect().contains(event->position().toPoint())) {
        m_didTouchChipFilter(m_filter);
    }
}

}  // namespace quorva
