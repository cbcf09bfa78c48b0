/*
 * Builds a message row, a title above a description, whose texts come from the string resources
 * once, in the constructor. The colour is handled apart from the texts: applyTextColor resolves it
 * at construction and again from changeEvent, so a style change recolours the labels without
 * rebuilding the row.
 */
#include "app/Feature/Promos/Presentation/PromoEmptyTableViewCell.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

PromoEmptyTableViewCell::PromoEmptyTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_titleLabel(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_bold_16, std::nullopt, true, contentView())),
      m_descriptionLabel(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_medium_14, std::nullopt, true, contentView())) {
    // The row only informs, so it shows no selection.
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    m_titleLabel->setObjectName(QStringLiteral("vod.evidavozide.promos.title"));
    m_descriptionLabel->setObjectName(QStringLiteral("vod.evidavozide.promos.description"));
    for (auto* label : {m_titleLabel, m_descriptionLabel}) {
        // Wrapping lets a long text grow downwards instead of being cut at the row's edge.
        label->setWordWrap(true);
        label->setTextAlignment(Qt::AlignHCenter);
    }
    m_titleLabel->setText(QString::fromStdString(R::string::promos::promosEmptyTitle()));
    m_descriptionLabel->setText(QString::fromStdString(R::string::promos::promosEmptyDescription()));
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_descriptionLabel);
    // The first colour has to be set here, since changeEvent covers later style changes only.
    applyTextColor();
}

void PromoEmptyTableViewCell::applyTextColor() {
    // Black is used when the resource gives no colour.
    for (auto* label : {m_titleLabel, m_descriptionLabel}) label->setTextColor(ResourceLookup::color(R::color::content_Reverse1()).value_or(Qt::black));
}

void PromoEmptyTableViewCell::changeEvent(QEvent* event) {
    platform::ui::TableViewCell::changeEvent(event);
    // The texts follow light and dark.
    if (event->type() == QEvent::StyleChange) applyTextColor();
}

}  // namespace quorva
