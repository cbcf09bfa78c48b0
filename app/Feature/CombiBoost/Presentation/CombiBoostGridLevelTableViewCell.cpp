/*
 * Lays out a grid row as two equal columns, the selection count on the left and the boost
 * right-aligned, and leaves both texts for the table's data source to fill.
 */
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridLevelTableViewCell.h"

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QHBoxLayout>

namespace quorva {

CombiBoostGridLevelTableViewCell::CombiBoostGridLevelTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_betsCountLabel(new ZNTLabel(contentView())),
      m_boostLabel(new ZNTLabel(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 8, 16, 8);
    m_betsCountLabel->setObjectName(QStringLiteral("vod.evidavozide.combiBoost.grid.betsCount.value"));
    m_betsCountLabel->setTextStyle(ZNTTextStyle::m_12_medium_darkblue);
    m_boostLabel->setObjectName(QStringLiteral("vod.evidavozide.combiBoost.grid.boost.value"));
    m_boostLabel->setTextStyle(ZNTTextStyle::m_12_bold_darkblue);
    m_boostLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Equal stretch factors split the width in half, as in the column titles above the table, so
    // both stay lined up.
    layout->addWidget(m_betsCountLabel, 1);
    layout->addWidget(m_boostLabel, 1);
}

}  // namespace quorva
