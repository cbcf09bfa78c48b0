/*
 * Builds a table section header from one title label and fills its whole area with the primary
 * background colour. The label and its layout are children of contentView(), so Qt's parent
 * ownership deletes them.
 */
#include "app/Utils/Lists/OpenBetsSectionHeaderView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

OpenBetsSectionHeaderView::OpenBetsSectionHeaderView(QWidget* parent)
    : platform::ui::TableViewHeaderFooterView(parent), m_titleLabel(new ZNTLabel(contentView())) {
    m_titleLabel->setTextStyle(ZNTTextStyle::m_12_bold_darkblue);
    // Without wrapping, a long title stays on one line and cannot make the header taller.
    m_titleLabel->setWordWrap(false);
    m_titleLabel->setObjectName("vod.evidavozide.offer.sectionHeader.title");
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 12, 16, 8);
    layout->addWidget(m_titleLabel);
}

// Pinned at the top, the header hides the rows that scroll under it.
void OpenBetsSectionHeaderView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResourceLookup::color(R::color::background_Primary()).value_or(QColor()));
}

}  // namespace quorva
