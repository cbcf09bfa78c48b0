/*
 * Builds a title row with no selection style: one styled label in the content view, its text left
 * to the caller.
 */
#include "app/Feature/OddsBettingOffer/Presentation/MarketDescriptionTableViewCell.h"

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

MarketDescriptionTableViewCell::MarketDescriptionTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent), m_marketLabel(new ZNTLabel(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    m_marketLabel->setTextStyle(ZNTTextStyle::m_12_semibold_darkblue);
    auto* layout = new QVBoxLayout(contentView());
    // With 2 below against 8 above, the title sits nearer to what follows.
    layout->setContentsMargins(16, 8, 16, 2);
    layout->addWidget(m_marketLabel);
}

}  // namespace quorva
