#include "app/Feature/Promos/Presentation/PromoHeaderTableViewCell.h"

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

PromoHeaderTableViewCell::PromoHeaderTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_titleLabel(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::title_blackItalic_18, std::nullopt, true, contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    m_titleLabel->setObjectName(QStringLiteral("vod.evidavozide.promos.section.title"));
    m_titleLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 20, 16, 4);
    layout->addWidget(m_titleLabel);
}

void PromoHeaderTableViewCell::setTitle(const std::string& title) { m_titleLabel->setText(QString::fromStdString(title)); }

}  // namespace quorva
